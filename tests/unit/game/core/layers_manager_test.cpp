/*
 * Plays whole levels through the session and the layers manager, with simulated touches, and
 * checks how the board picks tiles, takes words, shuffles and passes from layer to layer. A test
 * adds levels with their position files, starts one and usually waits until the board is open,
 * since touches are ignored before that. From there a touch extends the path, a found word closes
 * the board for a moment, and an emptied layer hands over to the next or wins the level. Hint
 * layers are stored in the reverse order of the board layers, which several checks rely on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/core/MakePositionCreateFile.h"
#include "game/hints/HintData.h"
#include "unit/game/core/SessionTestScene.h"

namespace {

using board_test::Cell;
using session_test::LayerLayout;
using session_test::SessionTest;

// Thirteen neighbouring cells: up column 0, then down column 1 from its top.
const std::vector<Cell> kLongPath = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                     {0, 7}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}};
// Thirteen letters each, so every word fills a layer of its own.
const std::vector<std::string> kLongWords = {"ABCDEFGHIJKLM", "NOPRSTUVWXYZA", "BCDEFGHIJKLMN"};

// CART up column 2, DOG up column 5.
const LayerLayout kCartDog{{"CART", "DOG"}, {{{2, 1}, {2, 2}, {2, 3}, {2, 4}}, {{5, 2}, {5, 3}, {5, 4}}}};
// AT up column 2 from (2, 2); TA down from (2, 5): T(2,3) and A(2,4) of different words touch.
const LayerLayout kAtTa{{"AT", "TA"}, {{{2, 2}, {2, 3}}, {{2, 5}, {2, 4}}}};
// The same, with a second variant for the shuffle booster: TA up from (2, 4) instead.
const LayerLayout kAtTaTwoVariants{kAtTa.words, kAtTa.paths, {{{{2, 2}, {2, 3}}, {{2, 4}, {2, 5}}}}};

std::vector<LayerLayout> LongLayers(size_t count) {
    std::vector<LayerLayout> layers;
    // Each layer gets one word on the same thirteen cells. The count may be at most 3, the size of
    // kLongWords, because the index is not checked.
    for (size_t i = 0; i < count; ++i) layers.push_back({{kLongWords[i]}, {kLongPath}});
    return layers;
}

class LayersManagerTest : public SessionTest {
protected:
    // The booster bar sells shuffles, and has some in stock.
    void StockShuffles() {
        boosters->hintDatas.assign(3, HintData{});
        // The stock is a known number so that a test can tell a free re-layout, or one that did
        // not happen, from a shuffle that was paid for.
        session->GetDataInGame()->boosterShuffle = 5;
    }
};

TEST_F(LayersManagerTest, SteppingBackOntoThePreviousTileShortensThePathOneTileAtATime) {
    AddLevel({kCartDog});
    PlayUntilOpen(1);
    Press({{2, 1}, {2, 2}, {2, 3}});
    EXPECT_EQ(session->selectedWord, "CAR");

    struct Step {
        Cell to;
        std::vector<Cell> path;
        const char* word;
    };
    // A step back is taken only onto the tile just before the last. From CAR, moving to C would
    // skip A and is ignored; moving to A gives CA, and then C gives C.
    const std::vector<Step> steps = {
        {{2, 1}, {{2, 1}, {2, 2}, {2, 3}}, "CAR"},  // onto the first tile of three: nothing
        {{2, 2}, {{2, 1}, {2, 2}}, "CA"},
        {{2, 2}, {{2, 1}, {2, 2}}, "CA"},  // staying on the last tile
        {{2, 1}, {{2, 1}}, "C"},
        {{2, 1}, {{2, 1}}, "C"},  // one tile left: no step back
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.to.first) + "," + std::to_string(step.to.second));
        touch.Move(At(step.to));
        EXPECT_EQ(PathCells(), step.path);
        EXPECT_EQ(session->selectedWord, step.word);
        EXPECT_EQ(display->selectedWord->text, step.word);
    }
    EXPECT_TRUE(manager->IsWordSelected(TileAt({2, 1})));
    EXPECT_FALSE(manager->IsWordSelected(TileAt({2, 2})));
}

TEST_F(LayersManagerTest, ATileThatIsNoNeighbourOfTheLastLeavesThePathUnchanged) {
    AddLevel({kCartDog});
    PlayUntilOpen(1);
    touch.Down(At({2, 1}));
    struct Step {
        Cell to;
        std::vector<Cell> path;
    };
    // The same cell is judged by where the path ends at that moment: (2, 3) is refused while (2,
    // 1) is last and accepted once (2, 2) is. A refused tile neither ends the path nor is
    // remembered.
    const std::vector<Step> steps = {
        {{5, 2}, {{2, 1}}},          // far away
        {{2, 3}, {{2, 1}}},          // two rows up the same column
        {{2, 2}, {{2, 1}, {2, 2}}},  // a neighbour of the last tile
        {{5, 3}, {{2, 1}, {2, 2}}},
        {{2, 3}, {{2, 1}, {2, 2}, {2, 3}}},
    };
    for (const Step& step : steps) {
        touch.Move(At(step.to));
        EXPECT_EQ(PathCells(), step.path) << "to " << step.to.first << "," << step.to.second;
    }
    EXPECT_EQ(manager->lexicombSelected.Get(), TileAt({2, 3}));
}

TEST_F(LayersManagerTest, TheNearestTileIsTakenAndTiesGoToTheEarlierTileOfTheLayer) {
    // The touch lands offset from the tile on near; with stacked set, the word's second tile is
    // moved onto its first, so that every distance ties exactly.
    struct Case {
        std::vector<Cell> path;
        bool stacked;
        Cell near;
        engine::Vector2 offset;
        std::optional<Cell> expected;
    };
    // The first two cases use the same two cells in opposite word order and expect the first
    // letter's cell each time. So a tie is settled by the tile's place in the layer and not by its
    // coordinates.
    const std::vector<Case> cases = {
        {{{4, 3}, {3, 4}}, true, {4, 3}, {0.01f, 0.02f}, Cell{4, 3}},
        {{{3, 4}, {4, 3}}, true, {3, 4}, {0.01f, 0.02f}, Cell{3, 4}},
        // The nearer tile, though it comes later.
        {{{3, 4}, {4, 3}}, false, {4, 3}, {0.01f, 0.02f}, Cell{4, 3}},
        // Far from every tile: none.
        {{{3, 4}, {4, 3}}, false, {3, 4}, {500.0f, 500.0f}, std::nullopt},
        {{{4, 3}, {3, 4}}, false, {4, 3}, {-500.0f, 0.0f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.path.front().first << "," << c.path.front().second << " first, touch off "
                                          << c.near.first << "," << c.near.second << " by " << c.offset.x << "," << c.offset.y
                                          << (c.stacked ? ", stacked" : ""));
        // The catalogue is emptied so that the level added for this case is again level 1.
        session->allLevel.clear();
        AddLevel({{{"AB"}, {c.path}}});
        PlayUntilOpen(1);
        // The layers are pooled: the moved tile goes back for the next case.
        engine::RectTransform* moved = TileAt(c.path[1])->gameObject->Parent()->transform;
        const engine::Vector2 place = moved->anchoredPosition;
        if (c.stacked) {
            moved->anchoredPosition = TileAt(c.path[0])->gameObject->Parent()->transform->anchoredPosition;
            // The two points must be equal to the last bit. With the smallest difference one tile
            // would be nearer and the case would no longer test a tie.
            ASSERT_EQ(At(c.path[0]), At(c.path[1]));
        }
        // The touch point is set directly and the selection called by hand, so the offset is
        // applied exactly as the case lists it, without passing through touch input.
        manager->touchPoint->SetPosition(At(c.near) + c.offset);
        manager->SelectLexicomb({});
        EXPECT_EQ(manager->lexicombSelected.Get(), c.expected ? TileAt(*c.expected) : nullptr);
        EXPECT_EQ(manager->lexicombSelectedContainer.size(), c.expected ? 1u : 0u);
        // Ends the path, or the empty selection, so that nothing selected carries over into the
        // next case.
        Release();
        moved->anchoredPosition = place;
    }
}

TEST_F(LayersManagerTest, ATouchIsMeasuredFromItsPointOnTheBoardPlane) {
    AddLevel({kCartDog});
    PlayUntilOpen(1);
    const engine::Vector2 dog = At({5, 3});
    // A little off the tile's centre still designates it.
    touch.Down(dog + engine::Vector2{0.05f, -0.05f});
    EXPECT_NEAR(manager->touchPoint->GetPosition().x, dog.x + 0.05f, 1e-3f);
    EXPECT_EQ(PathCells(), (std::vector<Cell>{{5, 3}}));
    EXPECT_EQ(clicks, 1) << "a touch down on the open board raises the any-button event";
}

TEST_F(LayersManagerTest, AResumedLevelWhoseFirstLayerIsFoundStartsOnTheNextLayer) {
    std::shared_ptr<LevelData> level = AddLevel(LongLayers(3));
    // Records the word as found in stored progress. The flags on the words are then cleared, so
    // the first layer can only drop out if starting the level reads the store.
    level->FoundWord(kLongWords[0]);
    for (auto& word : level->wordsInLevel) word->completed = false;  // progress lives in the store
    PlayUntilOpen(1);
    const auto& layers = manager->GetLexicombContainersInLevel();
    ASSERT_EQ(layers.size(), 2u) << "layer 0 dropped out";
    // Layer keeps its number from the level, 1 and 2, while the places in the list close up to 0
    // and 1. Code must not use one for the other.
    EXPECT_EQ(layers[0]->Layer, 1);
    EXPECT_EQ(layers[1]->Layer, 2);
    ASSERT_EQ(manager->GetCurrentLexicombLayer(), layers[0].Get());
    EXPECT_EQ(manager->GetCurrentLexicombLayer()->GetWordData().front()->word, kLongWords[1]);
    EXPECT_EQ(hints->currentWordHintLayer, hints->wordHintLayers.back()) << "the hint rows of the new layer 0";
    EXPECT_EQ(manager->GetCurrentLexicombLayer()->GetLexicombsLayer().count(kLongWords[1]), 1u);
    EXPECT_FALSE(winPopup->showingCalls > 0);
}

TEST_F(LayersManagerTest, AWordSpelledAcrossTwoPlacedWordsFliesToTheFoundWordsSlotsAndRelaysTheLayer) {
    AddLevel({kAtTa});
    PlayUntilOpen(1);
    // The slots are read before the word is spelled, from the T at (2, 5) and the A at (2, 4),
    // which are the tiles placed for TA. The T at (2, 3) was placed for AT and starts with a slot
    // in that word's row.
    const engine::Ref<engine::RectTransform> slotT = TileAt({2, 5})->Target;
    const engine::Ref<engine::RectTransform> slotA = TileAt({2, 4})->Target;
    ASSERT_TRUE(slotT && slotA);
    LexicombObj* pieceT = TileAt({2, 3});
    EXPECT_NE(pieceT->Target, slotT);

    // Spells TA with the T of AT and the A of TA. The borrowed T is redirected to TA's first slot,
    // while the A already has the right one and keeps it.
    Spell({{2, 3}, {2, 4}});
    EXPECT_EQ(pieceT->Target, slotT);
    EXPECT_EQ(TileAt({2, 4})->Target, slotA);
    EXPECT_TRUE(session->GetCurrentLevelData()->wordsInLevel[1]->completed);
    // The shuffle booster raises the any-button event, so one more click is the sign that the
    // re-layout ran. There is none at 0.9 s and one at 1.1 s.
    const int clicksAfterWord = clicks;
    host.Advance(0.9);
    EXPECT_EQ(clicks, clicksAfterWord);
    host.Advance(0.2);
    EXPECT_EQ(clicks, clicksAfterWord + 1) << "the free re-layout goes through the shuffle booster 1.0 s after the word";
}

TEST_F(LayersManagerTest, AWordSpelledAlongItsOwnTilesIsNotRelaid) {
    AddLevel({kCartDog});
    PlayUntilOpen(1);
    const engine::Ref<engine::RectTransform> slot = TileAt({5, 2})->Target;
    Spell({{5, 2}, {5, 3}, {5, 4}});
    EXPECT_EQ(TileAt({5, 2})->Target, slot);
    const int clicksAfterWord = clicks;
    // The re-layout after a mixed word comes at 1.0 s, so 1.5 s without a click shows that none
    // was scheduled here.
    host.Advance(1.5);
    EXPECT_EQ(clicks, clicksAfterWord);
}

TEST_F(LayersManagerTest, AfterAShuffleAWordSpelledAcrossPlacedWordsFliesToItsOwnSlots) {
    // The second stored variant swaps the words' places: TA up from (2, 2), AT down from (2, 5).
    std::shared_ptr<LevelData> level = AddLevel({kAtTa});
    const std::vector<std::vector<LexicombCell>> opening = {board_test::WordCells("AT", {{2, 2}, {2, 3}}),
                                                            board_test::WordCells("TA", {{2, 5}, {2, 4}})};
    const std::vector<std::vector<LexicombCell>> swapped = {board_test::WordCells("AT", {{2, 5}, {2, 4}}),
                                                            board_test::WordCells("TA", {{2, 2}, {2, 3}})};
    // Replaces the position file that AddLevel wrote. The outer array has one entry per layer, and
    // that entry is itself a layer string with the two variants.
    WritePositionFile(*level, JsonArray::ToJson(std::vector<std::string>{board_test::LayerString({opening, swapped})}));
    session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 2;
    PlayUntilOpen(1);
    // A fixed seed makes the draws the same on each run. The loop ends as soon as the T of TA lies
    // at (2, 2), so the 16 is just a limit.
    engine::Random::Seed(7);
    for (int shuffle = 0; shuffle < 16 && TileAt({2, 2})->GetFullWord() != "TA"; ++shuffle) {
        manager->GetCurrentLexicombLayer()->Shuffle();
        host.Advance(0.6);
    }
    ASSERT_EQ(TileAt({2, 2})->GetFullWord(), "TA") << "the shuffle laid out the second variant";
    // In the swapped variant TA lies on (2, 2) and (2, 3), so its slots are read from there. Slots
    // remembered from the opening layout would belong to the wrong tiles, and that is what this
    // test guards against.
    const engine::Ref<engine::RectTransform> slotT = TileAt({2, 2})->Target;
    const engine::Ref<engine::RectTransform> slotA = TileAt({2, 3})->Target;
    ASSERT_TRUE(slotT && slotA);

    // T of AT, then A of TA.
    Spell({{2, 4}, {2, 3}});
    EXPECT_TRUE(session->GetCurrentLevelData()->wordsInLevel[1]->completed);
    EXPECT_EQ(TileAt({2, 4})->Target, slotT);
    EXPECT_EQ(TileAt({2, 3})->Target, slotA);
}

TEST_F(LayersManagerTest, AShuffleEndsThePathInProgressAndTheNextWordStartsFromNothing) {
    StockShuffles();
    // The board can be shuffled in two ways, by the player or by the re-layout after a mixed word.
    // Both must drop a path that has been started.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "the re-layout after a word across placed words" : "the shuffle booster");
        // Progress is stored, so words found in the first round would still count as found in the
        // second and would be missing from the board.
        engine::Prefs::DeleteAll();
        session->allLevel.clear();
        sounds.clear();
        AddLevel({kAtTaTwoVariants});
        PlayUntilOpen(1);
        if (automatic) {
            Spell({{2, 3}, {2, 4}});
            // The board opens again before the re-layout is due, 1.0 s after the word. In that gap
            // a player can begin a path, which the re-layout must then end.
            ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }));
        }
        // A path begun: the A of AT.
        Press({{2, 2}});
        LexicombObj* begun = TileAt({2, 2});
        if (automatic) {
            ASSERT_TRUE(host.StepUntil([this] { return !session->Play(); }, 120)) << "the re-layout closes the board";
        } else {
            boosters->OnEventBoosterShuffle(false);
        }
        EXPECT_EQ(session->selectedWord, "");
        EXPECT_TRUE(session->lexicombsSelected.empty());
        EXPECT_TRUE(manager->lexicombSelectedContainer.empty());
        EXPECT_EQ(display->selectedWord->text, "");
        EXPECT_TRUE(begun->GetLexicombImage()->sprite == blockNormal) << "the begun tile is deselected";
        // Lifted while the board is closed: ignored.
        Release();
        ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }));

        // AT lies on the same two cells in both stored variants, so it can be spelled here
        // whichever one was drawn. Had the A begun earlier stayed in selectedWord, the path would
        // read AAT and no word would be taken.
        Spell({{2, 2}, {2, 3}});
        EXPECT_TRUE(session->GetCurrentLevelData()->wordsInLevel[0]->completed) << "AT is taken";
        EXPECT_EQ(Count("word_wrong"), 0);
    }
}

TEST_F(LayersManagerTest, WordsAcrossPlacedWordsThatEmptyTheLayerLeaveTheNextLayerAsItIs) {
    StockShuffles();
    // A long word, AT up from (2, 2) and TA up from (3, 2); then a second layer. TA across T(2,3)
    // and A(3,3) leaves A(2,2) beside T(3,2).
    const LayerLayout first{{kLongWords[0], "AT", "TA"}, {kLongPath, {{2, 2}, {2, 3}}, {{3, 2}, {3, 3}}}};
    AddLevel({first, {{kLongWords[1]}, {kLongPath}}});
    PlayUntilOpen(1);
    Spell(kLongPath);
    ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }));
    // TA takes the T of AT and the A of TA. What is left is the A at (2, 2) and the T at (3, 2),
    // which the next Spell joins as AT, again across two placed words.
    Spell({{2, 3}, {3, 3}});
    ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }));
    Spell({{2, 2}, {3, 2}});
    host.Advance(0.05);  // the found-word step
    ASSERT_EQ(manager->currentLexicombContainerIndex, 1) << "layer 0 is empty";
    ASSERT_EQ(manager->GetLexicombContainersInLevel().size(), 2u);
    LexicombContainer* arriving = manager->GetCurrentLexicombLayer();

    // The re-layouts due a second after each word are for layer 0, which has gone.
    ASSERT_TRUE(host.StepUntil([this] { return manager->gameState == GameState::NONE; }, 300));
    host.Advance(1.5);
    // A shuffle sets this duration on its layer, as 1.4 s for ten tiles. Zero here means that no
    // shuffle reached the arriving layer, and the stock of 5 means that none was charged.
    EXPECT_FLOAT_EQ(arriving->DurationLoadShuffleSuccess, 0.0f);
    EXPECT_EQ(session->GetDataInGame()->boosterShuffle, 5);
    EXPECT_TRUE(session->Play());
}

// (gameState, LexicombContainerIndex, Play) as the frames go by, repeats dropped.
using Trace = std::vector<std::tuple<GameState, int, bool>>;

TEST_F(LayersManagerTest, ThreeLayersOpenFromTheLastDownToLayerZeroAndOnlyThenTheBoardOpens) {
    AddLevel(LongLayers(3));
    session->PlayGameSelectedLevel(1);
    Trace trace;
    // Stops at the first frame on which the board is open and idle. The limit of 1200 frames turns
    // a stuck sequence into a failed comparison instead of an endless loop.
    for (int frame = 0; frame < 1200 && !(session->Play() && manager->gameState == GameState::NONE); ++frame) {
        host.Step();
        const auto now = std::make_tuple(manager->gameState, manager->LexicombContainerIndex, session->Play());
        if (trace.empty() || trace.back() != now) trace.push_back(now);
    }
    using S = GameState;
    // The index runs 2, 1, 0. Layers 2 and 1 each open and then step back before the next one
    // starts; layer 0 opens last and stays, and Play turns true only with the final entry.
    const Trace expected = {
        {S::NONE, 0, false},
        {S::ANIMATION_LAYER_BEGIN_GAME, 2, false}, {S::WAIT_RUN_ANIMATION_BEGIN_GAME, 2, false},
        {S::ANIMATION_HIDE_LAYER, 2, false},       {S::WAIT_RUN_ANIMATION_HIDE_LAYER, 2, false},
        {S::ANIMATION_LAYER_BEGIN_GAME, 1, false}, {S::WAIT_RUN_ANIMATION_BEGIN_GAME, 1, false},
        {S::ANIMATION_HIDE_LAYER, 1, false},       {S::WAIT_RUN_ANIMATION_HIDE_LAYER, 1, false},
        {S::ANIMATION_LAYER_BEGIN_GAME, 0, false}, {S::WAIT_RUN_ANIMATION_BEGIN_GAME, 0, false},
        {S::NONE, 0, true},
    };
    EXPECT_EQ(trace, expected);
    const auto& layers = manager->GetLexicombContainersInLevel();
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(board->GetChild(board->ChildCount() - 1), layers[0]->gameObject) << "layer 0 is drawn on top";
    EXPECT_EQ(hints->currentWordHintLayer, hints->wordHintLayers.back()) << "hint layer n - 1 belongs to board layer 0";
    // One scale for all layers: the largest layer's tiles fill the board area.
    engine::Vector2 largest;
    for (const auto& layer : layers) {
        // Width and height are maximised separately, so they could come from two different layers.
        // A scale that fits this combined box fits each layer.
        largest = {std::max(largest.x, layer->PlayedBounds().width), std::max(largest.y, layer->PlayedBounds().height)};
    }
    const engine::Rect area = manager->rectT->GetRect();
    // The smaller ratio wins, as the larger would push the tiles out of the area in the other
    // direction.
    EXPECT_FLOAT_EQ(manager->ScaleContainer, std::min(area.width / largest.x, area.height / largest.y));
    EXPECT_FLOAT_EQ(layers[0]->GetRectT()->localScale.x, manager->ScaleContainer);
    EXPECT_FLOAT_EQ(layers[1]->GetOpacityGroup()->alpha, 0.3f) << "the waiting layers stand back";
    EXPECT_TRUE(boosters->buttonShuffle->interactable);
}

TEST_F(LayersManagerTest, EmptyingALayerBringsTheNextOneForward) {
    AddLevel(LongLayers(2));
    PlayUntilOpen(1);
    // Set to a value other than 0 so that the check below can show that passing to the next layer
    // starts the hint position again.
    session->GetDataInGame()->wordHintTileShowPosition = 1;
    Spell(kLongPath);
    host.Advance(0.02);  // the found-word step
    EXPECT_FALSE(session->Play());
    EXPECT_TRUE(session->GetCurrentLevelData()->wordsInLevel[0]->completed);
    EXPECT_EQ(manager->currentLexicombContainerIndex, 1);
    EXPECT_EQ(manager->GetCurrentLexicombLayer(), manager->GetLexicombContainersInLevel()[1].Get());
    EXPECT_EQ(session->GetDataInGame()->wordHintTileShowPosition, 0);
    // With n layers, board layer i uses hint layer n - 1 - i. For two layers, board layer 1 has
    // hint layer 0, the front of the list.
    EXPECT_EQ(hints->currentWordHintLayer, hints->wordHintLayers.front()) << "hint layer 0 belongs to the last board layer";
    EXPECT_EQ(manager->GetCurrentLexicombLayer()->GetLexicombsLayer().count(kLongWords[1]), 1u);
    EXPECT_TRUE(manager->gameState == GameState::ANIMATION_SHOW_NEXT_LAYER ||
                manager->gameState == GameState::WAIT_RUN_ANIMATION_NEXT_LAYER);
    ASSERT_TRUE(host.StepUntil([this] { return manager->gameState == GameState::NONE; }, 300));
    EXPECT_TRUE(session->Play());
    EXPECT_FLOAT_EQ(manager->GetCurrentLexicombLayer()->GetOpacityGroup()->alpha, 1.0f);
    EXPECT_EQ(winPopup->showingCalls, 0);
}

TEST_F(LayersManagerTest, EmptyingTheLastLayerWinsAtOnceAndOpensTheWinPopupLater) {
    AddLevel({{{"CAT"}, {{{2, 2}, {2, 3}, {2, 4}}}}});
    PlayUntilOpen(1);
    // The finger is not lifted. The word is taken when the path reaches T, so a release is not
    // needed to win.
    Press({{2, 2}, {2, 3}, {2, 4}});
    host.Step(2);  // the found-word step
    EXPECT_FALSE(session->Play());
    EXPECT_EQ(manager->gameState, GameState::NONE) << "no next-layer animation";
    // The index has moved to 1 in a list of one layer, past its end. Code that looks up the
    // current layer must expect this state after a win.
    EXPECT_EQ(manager->currentLexicombContainerIndex, 1);
    host.Advance(1.1);
    EXPECT_EQ(winPopup->showingCalls, 0);
    // The popup opens between 1.1 s and 1.3 s after the found-word step, although the board was
    // closed at once.
    host.Advance(0.2);
    EXPECT_EQ(winPopup->showingCalls, 1);
    EXPECT_EQ(session->textInfors[0]->text, "");
    EXPECT_FALSE(session->textInfors[1]->gameObject->ActiveSelf());
}

TEST_F(LayersManagerTest, TheBoardIgnoresTouchesWhileItIsClosed) {
    AddLevel(LongLayers(2));
    session->PlayGameSelectedLevel(1);
    host.Advance(0.5);
    ASSERT_FALSE(session->Play()) << "still opening";
    const int clicksBefore = clicks;
    // Neither the click event nor the wrong-word sound may follow, and no path may be started,
    // because the layers are still opening.
    touch.Down({0.0f, 0.0f});
    touch.Up({0.0f, 0.0f});
    EXPECT_EQ(clicks, clicksBefore);
    EXPECT_TRUE(manager->lexicombSelectedContainer.empty());
    EXPECT_EQ(Count("word_wrong"), 0);

    ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }, 600));
    Press(kLongPath);
    EXPECT_FALSE(session->Play()) << "the found word closes the board";
    // Completing the word closed the board before the finger was lifted. Without that order the
    // release would be judged as a path without a word and would play the wrong sound.
    Release();
    host.Advance(0.02);
    EXPECT_EQ(Count("word_wrong"), 0) << "the release of a found word does nothing";
    EXPECT_EQ(Count("word_correct"), 1);

    // Reopened 0.4 s after the found-word step, before the next layer has arrived.
    host.Advance(0.5);
    EXPECT_TRUE(session->Play());
    // Play and gameState are separate: touches are accepted again while the next layer is still on
    // its way. Waiting for Play alone does not mean that the animation is over.
    EXPECT_NE(manager->gameState, GameState::NONE);
}

TEST_F(LayersManagerTest, AReleaseWithoutAWordPlaysWrongShakesAndClearsThePath) {
    AddLevel({kCartDog});
    PlayUntilOpen(1);
    touch.Down(At({5, 2}));
    LexicombObj* tile = TileAt({5, 2});
    // The path holds the single letter D, which is no word of the level, so lifting the finger
    // counts as a wrong attempt.
    touch.Up(At({5, 2}));
    EXPECT_EQ(Count("word_wrong"), 1);
    EXPECT_TRUE(manager->lexicombSelectedContainer.empty());
    EXPECT_TRUE(session->lexicombsSelected.empty());
    EXPECT_EQ(session->selectedWord, "");
    EXPECT_TRUE(tile->lexicombBKGObj->IsPlaying()) << "the shake";
}

TEST_F(LayersManagerTest, AMissingOrShortPositionFileIsLoggedAndTheBoardStillPlays) {
    struct Case {
        const char* what;
        const char* file;  // null: no file
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing", nullptr, "not found"},
        {"not JSON", "{{", "is unreadable"},
        {"one layout for two layers", "", "holds 1 layouts for 2 layers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->allLevel.clear();
        host.ClearLog();
        // With false as the second argument no position file is written for the level; the loop
        // adds one itself where the case calls for it.
        std::shared_ptr<LevelData> level = AddLevel(LongLayers(2), false);
        if (c.file != nullptr) {
            std::string text = c.file;
            if (text.empty()) {
                // The case of a short file is built here: a valid layout for the first word and
                // nothing for the second, so two layers share a file with one entry.
                const std::vector<std::vector<LexicombCell>> cells = {board_test::WordCells(kLongWords[0], kLongPath)};
                text = JsonArray::ToJson(std::vector<std::string>{board_test::LayerString({cells})});
            }
            WritePositionFile(*level, text);
        }
        PlayUntilOpen(1);
        EXPECT_TRUE(host.Logged(c.logged));
        ASSERT_EQ(manager->GetLexicombContainersInLevel().size(), 2u);
        for (const auto& layer : manager->GetLexicombContainersInLevel()) {
            // Both words have thirteen letters. A full count on each layer shows that the layer
            // without a stored layout was laid out on the spot and did not drop out.
            EXPECT_EQ(layer->GetLexicombObjsInGame().size(), 13u) << "layer " << layer->Layer;
        }
    }
}

TEST_F(LayersManagerTest, ALevelWithoutWordsIsWonRatherThanLeftOpen) {
    AddLevel({});
    session->PlayGameSelectedLevel(1);
    // There is no layer whose last tile could win the level, so the win has to come from starting
    // it.
    host.Advance(1.6);
    EXPECT_EQ(winPopup->showingCalls, 1);
}

// Every layer drops out at set-up; the level is won once, not once per layer.
TEST_F(LayersManagerTest, ALevelWhoseWordsWereAllFoundBeforeItStartedIsWonOnce) {
    std::shared_ptr<LevelData> level = AddLevel(LongLayers(3));
    for (const std::string& word : kLongWords) level->FoundWord(word);
    for (auto& word : level->wordsInLevel) word->completed = false;  // progress lives in the store
    session->PlayGameSelectedLevel(1);
    host.Advance(2.0);
    EXPECT_TRUE(manager->GetLexicombContainersInLevel().empty());
    // Three layers drop out one after another, and each leaves the level with fewer layers. The
    // win may be raised only when the whole set-up has been gone through, hence exactly one
    // showing.
    EXPECT_EQ(winPopup->showingCalls, 1);
    EXPECT_EQ(PopupManager::instance->ActivePopups().size(), 1u) << "the popup was opened once";
}

TEST_F(LayersManagerTest, ResetReturnsTheLayersToThePoolAndReusesThemForTheNextLevel) {
    AddLevel(LongLayers(2));
    AddLevel({kCartDog});
    PlayUntilOpen(1);
    const std::vector<engine::Ref<LexicombContainer>> pool = manager->lexicombContainerList;
    ASSERT_EQ(pool.size(), 2u);
    // Level 2 needs one layer, so it takes the first object of the pool. The second stays in the
    // pool, switched off, and must not show tiles from level 1.
    PlayUntilOpen(2);
    EXPECT_EQ(manager->lexicombContainerList.size(), 2u) << "no new layer object";
    EXPECT_EQ(manager->GetCurrentLexicombLayer(), pool[0].Get());
    EXPECT_FALSE(pool[1]->gameObject->ActiveSelf());
    manager->Reset();
    EXPECT_FALSE(pool[0]->gameObject->ActiveSelf());
    // Reset empties the level but keeps the pool, so the current layer is null until another level
    // starts.
    EXPECT_EQ(manager->GetCurrentLexicombLayer(), nullptr);
    EXPECT_EQ(manager->gameState, GameState::NONE);
}

TEST_F(LayersManagerTest, LayoutAuthoringWritesEachLevelsFileAndMovesOnToTheNext) {
    io_test::TempDir out;
    auto* writer = board->AddComponent<MakePositionCreateFile>();
    writer->originPath = out.Path().string();
    session->makeLevelPosition = true;
    // Sets how many variants are generated for each layer, which is the count checked in the
    // written files below.
    session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 2;
    AddLevel({kCartDog}, false);
    AddLevel(LongLayers(2), false);
    session->PlayGameLastLevel();
    // At 0.08 s the set-up is done but writing has not begun; the state changes 0.1 s after the
    // set-up, within the next three frames.
    host.Advance(0.08);
    EXPECT_EQ(manager->gameState, GameState::NONE);
    EXPECT_TRUE(host.StepUntil([this] { return manager->gameState == GameState::MAKE_LEVEL_POSITION; }, 3)) << "0.1 s after the set-up";
    ASSERT_TRUE(host.StepUntil([this] { return host.Logged("every level of the catalogue has its position file"); }, 2000));
    // Each finished file moves lastLevel on by one, so after levels 1 and 2 it stands at 3, which
    // is past the catalogue and ends the run.
    EXPECT_EQ(session->GetDataInGame()->lastLevel, 3);
    for (const char* name : {"test_1_Position.json", "test_2_Position.json"}) {
        const std::optional<std::vector<std::string>> layers = JsonArray::FromJson<std::string>(io_test::ReadFile(out / name));
        ASSERT_TRUE(layers.has_value()) << name;
        for (const std::string& layer : *layers) EXPECT_EQ(JsonArray::FromJson<std::string>(layer)->size(), 2u) << name;
    }
    // The outer array counts layers and each inner one counts variants. Level 2 has two of both,
    // so the loop above checks the inner arrays and this line the outer.
    EXPECT_EQ(JsonArray::FromJson<std::string>(io_test::ReadFile(out / "test_2_Position.json"))->size(), 2u);
    EXPECT_FALSE(session->Play()) << "nothing is played while authoring";
}

}  // namespace
