/*
 * Drives one board layer from its layer string to placed tiles, then through opening, stepping
 * back, shuffling, hint reveals and the removal of found letters. The fixture builds the layer on
 * a test board, and its helpers read the state back as strings, numbers and maps that can be
 * compared whole. A test calls Setup first and then, where it needs the layer shown, Open. Time
 * moves when the host steps frames, so a delay is pinned by looking just before and just after it
 * is due. Some tests first change the shared session or manager, whose settings and layer list the
 * layer works with.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/WordLayers.h"
#include "game/framework/MonoHandler.h"
#include "unit/game/core/BoardTestScene.h"

namespace {

using board_test::Cell;
using board_test::LayerString;
using board_test::WordCells;
using board_test::Words;

// Each word on its own column, from the bottom: column 0 for the first word, then 1, 2, ...
std::vector<std::vector<LexicombCell>> Columns(const std::vector<std::string>& words, int firstColumn = 0) {
    std::vector<std::vector<LexicombCell>> variant;
    for (size_t w = 0; w < words.size(); ++w) {
        std::vector<Cell> path;
        // The letter's place in its word is the row, so with firstColumn 1 CAT takes (1, 0), (1,
        // 1) and (1, 2). For CAT, DOG, EAR and B this shift leaves no cell with the letter it had
        // at firstColumn 0, which gives the shuffle tests a second variant that differs
        // everywhere.
        for (size_t i = 0; i < words[w].size(); ++i) path.push_back({firstColumn + static_cast<int>(w), static_cast<int>(i)});
        variant.push_back(WordCells(words[w], path));
    }
    return variant;
}

// The manager, session, effects and host used below come from the BoardTest base. Its SetUp has to
// run first, because the board and the canvas it prepares are the parents given to the layer and
// the booster.
class LexicombContainerTest : public board_test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        layer = board_test::MakeLayer(board, 5, 4);
        // The layout generator lays words out when the layer string is missing or refused. Without
        // it such a Setup fails, which the last test provokes by destroying this component.
        layer->gameObject->AddComponent<LexicombContainerCreateLevelPosition>();
        // The reveal routine runs on this object and not on the layer, so a test can see whether
        // resetting the layer also stops a routine that another object hosts.
        booster = engine::GameObject::Create("Booster", canvas)->AddComponent<MonoHandler>();
    }

    // Joins the letters in the order of the in-play list, so a comparison checks the order of the
    // tiles as well as which letters are there.
    std::string Letters() const {
        std::string letters;
        for (const auto& tile : layer->GetLexicombObjsInGame()) letters += tile->GetWord();
        return letters;
    }
    // What the player sees: the letter of each tile in play not yet found, by its coordinates.
    std::map<Cell, std::string> Shown() const {
        std::map<Cell, std::string> shown;
        for (const auto& tile : layer->GetLexicombObjsInGame()) {
            if (!tile->isCompleted) shown[{tile->x, tile->y}] = tile->GetWord();
        }
        return shown;
    }
    // Gives one index per tile, parallel to Letters: two three-letter words in play give 0, 0, 0,
    // 1, 1, 1.
    std::vector<int> KeyWords() const {
        std::vector<int> keys;
        for (const auto& tile : layer->GetLexicombObjsInGame()) keys.push_back(tile->GetKeyWord());
        return keys;
    }
    std::vector<std::string> MapWords() const {
        std::vector<std::string> words;
        for (const auto& [word, tiles] : layer->GetLexicombsLayer()) words.push_back(word);
        return words;
    }
    // Walks the layer's whole tile list, not the in-play list, so a tile that was wrongly left
    // active outside the played words is counted too.
    int ActiveTiles() const {
        int active = 0;
        for (const auto& tile : layer->lexicombObjs) active += tile->gameObject->ActiveSelf() ? 1 : 0;
        return active;
    }
    // Also finds tiles that are not in play, such as those of a word already found. The result is
    // null when the layer has no tile at these coordinates, so callers must pass cells the layer
    // has.
    LexicombObj* TileAt(int x, int y) const {
        for (const auto& tile : layer->lexicombObjs) {
            if (tile->x == x && tile->y == y) return tile.Get();
        }
        return nullptr;
    }
    // Opens the layer as the layers manager does and waits for the end of the animation.
    void Open(bool hide = false) {
        manager->StartRoutine(layer->AnimationOpenLexicombBeginGame(hide));
        // A failed ASSERT here returns from Open alone. The calling test carries on, with the
        // failure recorded, so later failures in the same test may just follow from this one.
        ASSERT_TRUE(host.StepUntil([&] { return layer->FinishAnimation; }, 120));
    }
    int ActiveTrails() const {
        int active = 0;
        for (const auto& trail : effects->trails) active += trail && trail->gameObject->ActiveSelf() ? 1 : 0;
        return active;
    }

    LexicombContainer* layer = nullptr;
    MonoHandler* booster = nullptr;
};

TEST_F(LexicombContainerTest, AResumedLayerShowsOnlyTheWordsLeftAndCountsTheirIndexesFromZero) {
    auto words = Words({"CAT", "DOG", "EAR"});
    // DOG is found before the set-up, so its column stays empty and EAR, third in the layer
    // string, gets index 1 instead of 2.
    words[1]->completed = true;
    layer->Setup(LayerString({Columns({"CAT", "DOG", "EAR"})}), words, 0);

    EXPECT_TRUE(layer->LoadSuccess);
    EXPECT_EQ(Letters(), "CATEAR");
    EXPECT_EQ(KeyWords(), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(MapWords(), (std::vector<std::string>{"CAT", "EAR"}));
    EXPECT_EQ(layer->GetLexicombCells().size(), 6u);
    EXPECT_EQ(layer->GetTotalCharRemainInLevel(), 6);
    EXPECT_EQ(ActiveTiles(), 6);
    // The D of DOG still exists as a tile of the layer but is switched off, which is why TileAt
    // can return it.
    EXPECT_FALSE(TileAt(1, 0)->gameObject->ActiveSelf());
    EXPECT_EQ(TileAt(2, 1)->GetFullWord(), "EAR");
    // A placed tile is active while its letter image stays hidden; the opening animation is what
    // shows the images one after another.
    EXPECT_FALSE(TileAt(2, 1)->wordImage->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(layer->DurationHintBoosterTime, 1.5f);
    // The word list is kept whole, with the found word in it. The elements are shared pointers, so
    // equality means the very same WordData objects and not copies with equal text.
    EXPECT_EQ(layer->GetWordData(), words);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(LexicombContainerTest, TheLayerReportsReady002SecondsAfterItsTilesArePlaced) {
    layer->Setup(LayerString({Columns({"CAT"})}), Words({"CAT"}), 0);
    EXPECT_EQ(manager->countLoadSuccess, 0);
    // One frame of 1/60 s is about 0.017 s, still short of the 0.02 s delay. The next call brings
    // the total to about 0.037 s, past it.
    host.Step(1);
    EXPECT_EQ(manager->countLoadSuccess, 0);
    host.Advance(0.02);
    EXPECT_EQ(manager->countLoadSuccess, 1);
}

// One stored word order with the index expected for each tile in play, and the number of tiles
// expected under each word text.
struct RepeatCase {
    std::vector<std::string> stored;
    std::vector<int> keyWords;
    std::map<std::string, size_t> tilesPerWord;
};

TEST_F(LexicombContainerTest, ConsecutiveStoredWordsWithTheSameTextShareOneIndexAndOneEntry) {
    // Two adjacent ABs keep index 0 for all four tiles. With CD between them the second AB gets a
    // new index, 2, yet its tiles still join the first AB's map entry, because the map is keyed by
    // text: 2 + 2 = 4.
    const std::vector<RepeatCase> cases = {
        {{"AB", "AB"}, {0, 0, 0, 0}, {{"AB", 4}}},
        {{"AB", "CD", "AB"}, {0, 0, 1, 1, 2, 2}, {{"AB", 4}, {"CD", 2}}},
    };
    for (const RepeatCase& c : cases) {
        // The same layer is set up again without a Reset, so the second case also shows that Setup
        // clears the tiles and the map of the first.
        layer->Setup(LayerString({Columns(c.stored)}), Words(c.stored), 0);
        EXPECT_EQ(KeyWords(), c.keyWords);
        std::map<std::string, size_t> tilesPerWord;
        for (const auto& [word, tiles] : layer->GetLexicombsLayer()) tilesPerWord[word] = tiles.size();
        EXPECT_EQ(tilesPerWord, c.tilesPerWord);
    }
}

TEST_F(LexicombContainerTest, AVariantWithACellOfNoTileIsRefusedOnceAndTheWordsAreLaidOutNow) {
    // The second letter lies at (9, 9), where this layer has no tile. One bad cell refuses the
    // whole variant, and the word is then laid out afresh, so three letters are still in play.
    std::vector<std::vector<LexicombCell>> variant = {WordCells("CAT", {{0, 0}, {9, 9}, {0, 1}})};
    host.ClearLog();
    layer->Setup(LayerString({variant}), Words({"CAT"}), 0);
    EXPECT_EQ(Letters(), "CAT");
    EXPECT_EQ(layer->GetTotalCharRemainInLevel(), 3);
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"LexicombContainer: layer 0, variant 0 refused ('CAT' has a cell off the "
                                                      "template at (9, 9)); laying its words out now"}));
}

TEST_F(LexicombContainerTest, FoundTilesCountDownNullIncluded) {
    layer->Setup(LayerString({Columns({"CAT", "EAR"})}), Words({"CAT", "EAR"}), 0);
    manager->lexicombContainersInLevel = {layer, nullptr};
    LexicombObj* first = layer->GetLexicombObjsInGame()[0].Get();
    layer->RemoveLexicombFound(first);
    EXPECT_TRUE(first->isCompleted);
    EXPECT_EQ(layer->GetTotalCharRemainInLevel(), 5);
    // A null tile lowers the count as a real one does, from 5 to 4. The count is therefore a
    // number of calls and not a tally of distinct tiles.
    layer->RemoveLexicombFound(nullptr);
    EXPECT_EQ(layer->GetTotalCharRemainInLevel(), 4);
    // Four letters remain, so the board must not have moved on to the next entry of the list.
    EXPECT_EQ(manager->currentLexicombContainerIndex, 0);
}

TEST_F(LexicombContainerTest, TheLastFoundTileMovesTheBoardOnAtOnceAndHidesTheLayerASecondLater) {
    layer->Setup(LayerString({Columns({"CAT"})}), Words({"CAT"}), 0);
    Open();
    // A second layer is needed for the board to have somewhere to go: with it the manager enters
    // the next-layer animation and does not end the level.
    auto* next = board_test::MakeLayer(board, 2, 2);
    manager->lexicombContainersInLevel = {layer, next};
    // The loop runs over a copy of the list, so it stays valid whatever the layer does to its own
    // list while tiles are being removed.
    for (const auto& tile : std::vector<engine::Ref<LexicombObj>>(layer->GetLexicombObjsInGame())) layer->RemoveLexicombFound(tile.Get());
    EXPECT_EQ(manager->currentLexicombContainerIndex, 1);
    EXPECT_EQ(manager->gameState, GameState::ANIMATION_SHOW_NEXT_LAYER);
    ASSERT_TRUE(layer->GetWordHintLayer());
    const auto& rows = layer->GetWordHintLayer()->rowObjs;
    // The index and the state have changed already, while the layer and its hint rows stay for
    // about a second. They are still there at 0.9 s and gone at 1.05 s.
    host.Advance(0.9);
    EXPECT_TRUE(layer->gameObject->ActiveSelf());
    EXPECT_TRUE(rows.front()->ActiveSelf());
    host.Advance(0.15);
    EXPECT_FALSE(layer->gameObject->ActiveSelf());
    EXPECT_FALSE(rows.front()->ActiveSelf());
    EXPECT_EQ(ActiveTiles(), 0);
}

TEST_F(LexicombContainerTest, ALayerWithEveryWordFoundLeavesTheLevelAtSetup) {
    manager->lexicombContainersInLevel = {layer};
    auto words = Words({"CAT", "EAR"});
    // With no word left to play, Setup takes the layer out of the manager's list and leaves
    // LoadSuccess false.
    for (auto& word : words) word->completed = true;
    layer->Setup(LayerString({Columns({"CAT", "EAR"})}), words, 0);
    EXPECT_FALSE(layer->LoadSuccess);
    EXPECT_TRUE(manager->lexicombContainersInLevel.empty());
    EXPECT_EQ(ActiveTiles(), 0);
    // The ready report comes 0.02 s after a good set-up, so 0.05 s is long enough to show that
    // none was scheduled for this layer.
    host.Advance(0.05);
    EXPECT_EQ(manager->countLoadSuccess, 0);
}

TEST_F(LexicombContainerTest, InLayoutGenerationModeSetupOnlyRecordsTheWords) {
    session->makeLevelPosition = true;
    const auto words = Words({"CAT"});
    // In this mode no tile is activated and no cell recorded. Words are kept so that a layout can
    // be generated from them, and the missing layout is not logged as an error.
    layer->Setup("", words);
    EXPECT_EQ(layer->GetWordData(), words);
    EXPECT_TRUE(layer->GetLexicombCells().empty());
    EXPECT_FALSE(layer->LoadSuccess);
    EXPECT_EQ(ActiveTiles(), 0);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(LexicombContainerTest, OpeningShowsTheTilesOneBy002SecondsThenAssignsTheirSlots) {
    // Fine frames, so that the 0.02 s steps are not rounded up to whole frames of 1/60 s.
    constexpr float kFineDt = 0.005f;
    layer->Setup(LayerString({Columns({"CAT", "EAR"})}), Words({"CAT", "EAR"}), 0);
    // The layer is moved off centre first, since only then does the check for (0, 0) show that
    // opening puts it back, and does so at once, before a frame has passed.
    layer->GetRectT()->anchoredPosition = {500.0f, 500.0f};
    manager->StartRoutine(layer->AnimationOpenLexicombBeginGame(true));
    EXPECT_TRUE(layer->PlayingAnimation);
    EXPECT_FALSE(layer->GetOpacityGroup()->interactable);
    EXPECT_FALSE(layer->GetOpacityGroup()->blocksRaycasts);
    EXPECT_EQ(layer->GetRectT()->anchoredPosition, engine::Vector2(0.0f, 0.0f));

    host.Step(1, kFineDt);
    ASSERT_TRUE(layer->GetWordHintLayer());
    const auto& tiles = layer->GetLexicombObjsInGame();
    // Counts letter images, not active tiles: the tiles have been active since Setup, and the
    // images are what the animation reveals. The list is captured by reference, so each call reads
    // the current state.
    const auto shown = [&tiles] {
        int count = 0;
        for (const auto& tile : tiles) count += tile->wordImage->gameObject->ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    // Running total 0.03 s: one image. At 0.05 s there are two, and by 0.135 s all six, which fits
    // one image per 0.02 s with the sixth due at 0.12 s.
    host.Advance(0.025, kFineDt);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(tiles[0]->appearAnimation->IsPlaying());
    host.Advance(0.02, kFineDt);
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(tiles[5]->Target);
    host.Advance(0.085, kFineDt);
    EXPECT_EQ(shown(), 6);
    EXPECT_TRUE(tiles[5]->appearAnimation->IsPlaying());
    EXPECT_TRUE(tiles[5]->Target);
    // The slots are already assigned, but the layer counts as open only when the last tile has
    // finished appearing. That falls between about 0.415 s and 0.455 s.
    host.Advance(0.28, kFineDt);
    EXPECT_FALSE(layer->FinishAnimation);
    host.Advance(0.04, kFineDt);
    EXPECT_TRUE(layer->FinishAnimation);
    EXPECT_FLOAT_EQ(tiles[5]->transform->localScale.x, 1.0f);

    const auto& containers = layer->GetWordHintLayer()->wordHintContainersInGame;
    ASSERT_EQ(containers.size(), 2u);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Both words have three letters, so tile 4, the A of EAR, belongs to container 4 / 3 = 1
        // and slot 4 % 3 = 1.
        EXPECT_EQ(tiles[i]->Target.Get(), containers[i / 3]->GetWordHintTile(static_cast<int>(i % 3))) << i;
    }
}

TEST_F(LexicombContainerTest, TwoHintRowsOfTheSameTextBothPointAtTheFirstPlacement) {
    layer->Setup(LayerString({Columns({"AB", "CD", "AB"})}), Words({"AB", "CD", "AB"}), 0);
    Open();
    const auto& tiles = layer->GetLexicombObjsInGame();
    const auto& containers = layer->GetWordHintLayer()->wordHintContainersInGame;
    ASSERT_EQ(containers.size(), 3u);
    // Tiles 0 and 1 are the first AB, and rows 0 and 2 both carry that text. The tiles end up with
    // the slots of row 2, so the later row replaces what the earlier one set.
    EXPECT_EQ(tiles[0]->Target.Get(), containers[2]->GetWordHintTile(0));
    EXPECT_EQ(tiles[1]->Target.Get(), containers[2]->GetWordHintTile(1));
    // Tiles 4 and 5 are the second AB. No row picks them, so their Target stays empty and code
    // that uses it has to allow for that.
    EXPECT_FALSE(tiles[4]->Target);
    EXPECT_FALSE(tiles[5]->Target);
}

TEST_F(LexicombContainerTest, SteppingBackAndComingForward) {
    manager->ScaleContainer = 0.9f;
    layer->Setup(LayerString({Columns({"CAT"})}), Words({"CAT"}), 0);
    Open(true);
    // Open waited for this flag to become true. It is cleared by hand so that the true seen at
    // 0.52 s can only come from the step back.
    layer->FinishAnimation = false;
    const auto& rows = layer->GetWordHintLayer()->rowObjs;

    manager->StartRoutine(layer->AnimationHideLayer());
    host.Advance(0.45);
    EXPECT_FALSE(layer->FinishAnimation);
    host.Advance(0.07);
    EXPECT_TRUE(layer->FinishAnimation);
    EXPECT_NEAR(layer->GetOpacityGroup()->alpha, 0.3f, 1e-5f);
    // 0.8 of the fit scale.
    EXPECT_NEAR(layer->GetRectT()->localScale.x, 0.72f, 1e-5f);
    EXPECT_NEAR(layer->GetRectT()->localScale.y, 0.72f, 1e-5f);
    EXPECT_FALSE(rows.front()->ActiveSelf());
    EXPECT_FALSE(layer->GetOpacityGroup()->interactable);

    manager->StartRoutine(layer->AnimationNextLayer());
    // Coming forward clears the flag by itself as soon as it starts, so a caller waiting on it
    // cannot mistake the end of the previous animation for this one.
    EXPECT_FALSE(layer->FinishAnimation);
    // The hint rows return between 1.05 s and 1.12 s, well after the start, so they do not appear
    // while the layer is still standing back.
    host.Advance(1.05);
    EXPECT_FALSE(rows.front()->ActiveSelf());
    host.Advance(0.07);
    EXPECT_TRUE(rows.front()->ActiveSelf());
    host.Advance(0.5);
    EXPECT_TRUE(layer->FinishAnimation);
    EXPECT_NEAR(layer->GetOpacityGroup()->alpha, 1.0f, 1e-5f);
    EXPECT_NEAR(layer->GetRectT()->localScale.x, 0.9f, 1e-5f);
    EXPECT_TRUE(layer->GetOpacityGroup()->interactable);
    EXPECT_TRUE(layer->GetOpacityGroup()->blocksRaycasts);
}

TEST_F(LexicombContainerTest, AShuffleOfTenTilesLoadsTheNewLayoutAfter07SecondsAndTakes14) {
    const std::vector<std::string> texts = {"CAT", "DOG", "EAR", "B"};
    session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 2;
    layer->Setup(LayerString({Columns(texts), Columns(texts, 1)}), Words(texts), 0);
    Open();
    ASSERT_EQ(layer->GetLexicombObjsInGame().size(), 10u);
    // Copied because the shuffle runs Setup again and rebuilds the in-play list; the tiles of the
    // old layout are the ones that have to shrink.
    const std::vector<engine::Ref<LexicombObj>> before = layer->GetLexicombObjsInGame();

    layer->Shuffle();
    EXPECT_FLOAT_EQ(layer->DurationLoadShuffleSuccess, 1.4f);
    EXPECT_FALSE(layer->GetOpacityGroup()->interactable);
    host.Advance(0.5);
    for (const auto& tile : before) EXPECT_FLOAT_EQ(tile->transform->localScale.x, 0.0f);
    // At 0.67 s the old layout still holds and at 0.72 s the new one is loaded, which brackets the
    // 0.7 s of the test's name. Input is open again from then on, before the new tiles have
    // finished growing.
    host.Advance(0.17);
    EXPECT_TRUE(layer->PlayingAnimation);
    host.Advance(0.05);
    // The new set-up cleared the opening mark.
    EXPECT_FALSE(layer->PlayingAnimation);
    EXPECT_TRUE(layer->GetOpacityGroup()->interactable);
    // The total is now 1.42 s, just past the announced 1.4 s, so the new tiles must be at full
    // size, with their letters shown and their slots assigned again.
    host.Advance(0.7);
    for (const auto& tile : layer->GetLexicombObjsInGame()) {
        EXPECT_FLOAT_EQ(tile->transform->localScale.x, 1.0f);
        EXPECT_TRUE(tile->wordImage->gameObject->ActiveSelf());
        EXPECT_TRUE(tile->Target);
    }
}

TEST_F(LexicombContainerTest, AShuffleThatDrawsTheVariantShownLaysTheWordsOutAsBefore) {
    const std::vector<std::string> texts = {"CAT", "DOG", "EAR", "B"};
    // With a single variant the shuffle has nothing else to draw, so it must end with the same
    // tiles in the same order and without an error.
    session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 1;
    layer->Setup(LayerString({Columns(texts)}), Words(texts), 0);
    Open();
    const std::vector<engine::Ref<LexicombObj>> before = layer->GetLexicombObjsInGame();
    const std::string letters = Letters();

    layer->Shuffle();
    EXPECT_FLOAT_EQ(layer->DurationLoadShuffleSuccess, 1.4f);
    host.Advance(1.45);
    EXPECT_EQ(layer->GetLexicombObjsInGame(), before);
    EXPECT_EQ(Letters(), letters);
    EXPECT_TRUE(host.Errors().empty());
}

// Two stored variants may coincide: a shuffle compares where the letters lie, not the variants'
// numbers, and always shows another board.
TEST_F(LexicombContainerTest, EveryShuffleLaysTheRemainingWordsOutOtherwise) {
    const std::vector<std::string> texts = {"CAT", "DOG", "EAR", "B"};
    session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 3;
    // Variants 0 and 1 are the same board and variant 2 is shifted by a column. From either of the
    // first two only variant 2 counts as another board; a test on numbers alone could go from 0 to
    // 1 and change nothing.
    layer->Setup(LayerString({Columns(texts), Columns(texts), Columns(texts, 1)}), Words(texts), 0);
    Open();
    // The choice among variants may fall differently each time, so the shuffle is repeated from
    // whatever board the last one left.
    for (int shuffle = 0; shuffle < 12; ++shuffle) {
        const std::map<Cell, std::string> before = Shown();
        EXPECT_TRUE(layer->HasOtherLayout());
        layer->Shuffle();
        host.Advance(1.45);
        EXPECT_NE(Shown(), before) << "shuffle " << shuffle;
    }
    EXPECT_TRUE(host.Errors().empty());
}

// Only the words still on the board count: variants that differ in a found word alone lie alike.
TEST_F(LexicombContainerTest, VariantsThatDifferOnlyInFoundWordsAreNoOtherLayout) {
    const std::vector<std::string> texts = {"CAT", "DOG"};
    session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 2;
    const std::vector<std::vector<LexicombCell>> first = Columns(texts);
    std::vector<std::vector<LexicombCell>> catMoved = first;
    // CAT moves from column 0 to column 2, while DOG keeps column 1 in both variants.
    catMoved[0] = WordCells("CAT", {{2, 0}, {2, 1}, {2, 2}});
    const std::vector<std::shared_ptr<WordData>> words = Words(texts);
    layer->Setup(LayerString({first, catMoved}), words, 0);
    Open();
    EXPECT_TRUE(layer->HasOtherLayout());
    // The word's own mark and the tiles are separate state. The test sets the mark itself and then
    // removes the three tiles, as removing a tile works on that tile and the count.
    words[0]->completed = true;
    const std::vector<engine::Ref<LexicombObj>> tiles = layer->GetLexicombObjsInGame();
    for (size_t i = 0; i < 3; ++i) layer->RemoveLexicombFound(tiles[i].Get());
    EXPECT_FALSE(layer->HasOtherLayout()) << "DOG lies on column 1 in both";
}

TEST_F(LexicombContainerTest, TheRevealDropsLeadingFoundTilesForGoodAndSkipsTheOthers) {
    const std::vector<std::string> texts = {"CAT", "DOG", "EAR", "BE"};
    layer->Setup(LayerString({Columns(texts)}), Words(texts), 0);
    Open();
    const std::vector<engine::Ref<LexicombObj>> tiles = layer->GetLexicombObjsInGame();
    // Tiles 0 to 2 are CAT, at the front of the list, and 6 to 8 are EAR, between DOG and BE. Of
    // the 11 tiles the reveal drops the first three and keeps 8, passing over EAR without taking
    // it out.
    for (const size_t found : {0u, 1u, 2u, 6u, 7u, 8u}) layer->RemoveLexicombFound(tiles[found].Get());

    booster->StartRoutine(layer->BoosterShowFullWordOnLayer({1.0f, -2.0f, 0.0f}));
    EXPECT_EQ(layer->GetLexicombObjsInGame().size(), 8u);
    EXPECT_EQ(layer->GetLexicombObjsInGame().front().Get(), tiles[3].Get());
    host.Advance(0.05);
    EXPECT_EQ(ActiveTrails(), 0);
    host.Advance(0.06);
    EXPECT_EQ(ActiveTrails(), 1);
    // The letters of DOG arrive 0.1 s apart; BE follows 1.2 s after G was sent.
    host.Advance(1.0);
    EXPECT_EQ(session->selectedWord, "DOG");
    EXPECT_EQ(tiles[3]->GetLexicombImage()->sprite, blockSelected);
    EXPECT_NE(tiles[6]->GetLexicombImage()->sprite, blockSelected);
    host.Advance(0.3);
    EXPECT_EQ(ActiveTrails(), 0);
    host.Advance(0.6);
    // The letters of successive words are added to one selectedWord, so BE is appended to DOG.
    EXPECT_EQ(session->selectedWord, "DOGBE");
    EXPECT_EQ(layer->GetLexicombObjsInGame().size(), 8u);
}

TEST_F(LexicombContainerTest, ResettingTheLayerStopsTheReveal) {
    const std::vector<std::string> texts = {"CAT", "EAR"};
    const std::string data = LayerString({Columns(texts)});
    layer->Setup(data, Words(texts), 0);
    Open();
    booster->StartRoutine(layer->BoosterShowFullWordOnLayer({0.0f, 0.0f, 0.0f}));
    host.Advance(0.15);
    ASSERT_EQ(ActiveTrails(), 1);

    // The game screen closes; the layer is reused by the next level.
    layer->Reset();
    layer->Setup(data, Words(texts), 0);
    // The two-word reveal in the test above was over in about 2 s, so 3 s would expose any step
    // still running. One trail object in total means that no further letter was sent after the
    // reset.
    host.Advance(3.0);
    EXPECT_EQ(session->selectedWord, "");
    EXPECT_EQ(effects->trails.size(), 1u);
    EXPECT_EQ(ActiveTrails(), 0);
    for (const auto& tile : layer->GetLexicombObjsInGame()) EXPECT_NE(tile->GetLexicombImage()->sprite, blockSelected);
}

// One layer string that cannot be used as it is. dataIndex is the variant asked for, and logged is
// a part of the single line expected; left empty, it means that nothing may be logged.
struct BrokenDataCase {
    std::string name;
    std::string data;
    int dataIndex;
    std::string logged;
};

TEST_F(LexicombContainerTest, AMissingUnreadableOrShortLayerStringStillGivesAPlayableLayer) {
    const std::vector<std::string> texts = {"CAT", "DOG", "EAR"};
    const std::string stored = LayerString({Columns(texts)});
    const std::vector<BrokenDataCase> cases = {
        // The layers manager has said why a layer has no string.
        {"missing", "", 0, ""},
        {"not json", "{{", 0, "layer 0: the stored layout cannot be read (not a {\"private_ad\":[...]} document); laying its words out now"},
        {"no variants", JsonArray::ToJson(std::vector<std::string>{}), 0,
         "layer 0: the stored layout cannot be read (it holds no variant); laying its words out now"},
        {"unreadable variant", JsonArray::ToJson(std::vector<std::string>{"garbage"}), 0,
         "layer 0, variant 0 refused (its words: not a {\"private_ad\":[...]} document); laying its words out now"},
        {"short", stored, 3, "has 1 stored variants, not variant 3; playing variant 0"},
    };
    for (const BrokenDataCase& c : cases) {
        host.ClearLog();
        layer->Setup(c.data, Words(texts), c.dataIndex);
        if (c.logged.empty()) {
            EXPECT_TRUE(host.Lines().empty()) << c.name;
        } else {
            EXPECT_EQ(host.Lines().size(), 1u) << c.name;
            EXPECT_TRUE(host.Logged(c.logged)) << c.name;
        }
        ASSERT_TRUE(layer->LoadSuccess) << c.name;
        EXPECT_EQ(layer->GetTotalCharRemainInLevel(), 9) << c.name;
        std::map<std::string, std::string> spelled;
        // A layout made on the spot has no fixed coordinates to compare. The test checks what
        // makes it playable: each word's tiles spell it in order, and each tile can connect to the
        // next.
        for (const auto& [word, wordTiles] : layer->GetLexicombsLayer()) {
            for (size_t i = 0; i < wordTiles.size(); ++i) {
                spelled[word] += wordTiles[i]->GetWord();
                if (i > 0) {
                    EXPECT_TRUE(wordTiles[i - 1]->CanConnect(wordTiles[i].Get())) << c.name << " " << word;
                }
            }
        }
        EXPECT_EQ(spelled, (std::map<std::string, std::string>{{"CAT", "CAT"}, {"DOG", "DOG"}, {"EAR", "EAR"}})) << c.name;
        // A layout made now replaces the layer string, so shuffles draw among its variants.
        const auto variants = JsonArray::FromJson<std::string>(layer->GetDataGrid());
        ASSERT_TRUE(variants.has_value()) << c.name;
        // The short string is readable and merely lacks variant 3, so it is kept with its one
        // variant. The other cases get a generated string with as many variants as the session
        // asks for.
        const int expected = c.name == "short" ? 1 : session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL;
        EXPECT_EQ(static_cast<int>(variants->size()), expected) << c.name;
    }
}

TEST_F(LexicombContainerTest, ALayerListingAWordTwiceSaysSoOnceAndLeavesTheLevel) {
    manager->lexicombContainersInLevel = {layer};
    host.ClearLog();
    // A stored layout may place the same text twice, as the test of repeated words shows, but the
    // generator refuses it. CAT is listed twice here and there is no stored layout, so the layer
    // leaves the level.
    layer->Setup("", Words({"CAT", "DOG", "CAT"}), 0);
    EXPECT_EQ(host.Errors(), (std::vector<std::string>{"LexicombContainerCreateLevelPosition: the word 'CAT' is twice in one layer; "
                                                       "the layer cannot be laid out"}));
    EXPECT_FALSE(layer->LoadSuccess);
    EXPECT_TRUE(manager->lexicombContainersInLevel.empty());
}

TEST_F(LexicombContainerTest, ALayerThatCannotBeLaidOutLeavesTheLevel) {
    // Takes away the generator added in SetUp, so a layer without a stored layout has no way left
    // to get one.
    engine::Destroy(layer->gameObject->GetComponent<LexicombContainerCreateLevelPosition>());
    manager->lexicombContainersInLevel = {layer};
    layer->Setup("", Words({"CAT"}), 0);
    EXPECT_TRUE(host.Logged("has no layout generator"));
    EXPECT_FALSE(layer->LoadSuccess);
    EXPECT_TRUE(manager->lexicombContainersInLevel.empty());
}

}  // namespace
