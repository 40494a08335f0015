/*
 * Checks how the words of a level are laid out in hint rows and how letter hints are given out.
 * Most tests call StartLevel with the words of each layer and read back the rows, containers and
 * slots found in hintLayers; the container tests start no level and register a row and a container
 * by hand. Hint tests call BoosterWordHintTile and compare the hintShow counts in the word data
 * with the slots shown and, in some, with what Prefs holds afterwards. Table tests run their cases
 * one after the other on one fixture, so later cases also run over what earlier levels left
 * behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombContainerManager.h"
#include "unit/game/hints/HintsTestScene.h"

namespace {

using hints_test::HintsTest;
using Rows = std::vector<std::vector<std::string>>;

// Two letters more than a row holds, so no row has room for it within the limit and it must still
// get one of its own.
const std::string k16Letters = "ABCDEFGHIJKLMNOP";
// Exactly a row's limit: the word fits, and a single further letter must open a new row.
const std::string k14Letters = "ABCDEFGHIJKLMN";

// The words of each row object, read from the containers under it.
Rows RowWords(const WordHintLayer& layer) {
    Rows rows;
    for (const engine::Ref<engine::GameObject>& row : layer.rowObjs) {
        // Added before the children are read, so a row without containers appears as an empty list
        // and fails the comparison instead of vanishing from it.
        rows.emplace_back();
        for (const auto& child : row->Children()) {
            if (auto* container = child->GetComponent<WordHintContainer>()) rows.back().push_back(container->GetWordFull());
        }
    }
    return rows;
}

// Words are the only layer's list in level order; rows is the expected split, which keeps that
// order and uses each word once.
struct RowCase {
    const char* name;
    std::vector<std::string> words;
    Rows rows;
};

// A word joins the current row while the total stays at 14 or below, otherwise it opens the next
// one, and earlier rows are not filled up later. HOUSE and GARDEN make 11, so TREE would make 15
// and starts row two. CAT would bring the first row to exactly 14, yet it follows TREE, because
// packing keeps the order of the words.
TEST_F(HintsTest, WordsArePackedIntoRowsOfAtMostFourteenLettersInTheirOrder) {
    const std::vector<RowCase> cases = {
        {"5+6 fit, +4 would make 15", {"HOUSE", "GARDEN", "TREE", "CAT"}, {{"HOUSE", "GARDEN"}, {"TREE", "CAT"}}},
        {"exactly 14 share a row", {"ABCDE", "FGHIJ", "KLMN"}, {{"ABCDE", "FGHIJ", "KLMN"}}},
        {"7+7", {"SEVENAB", "SEVENCD"}, {{"SEVENAB", "SEVENCD"}}},
        {"a 14-letter word fills its row", {k14Letters, "A"}, {{k14Letters}, {"A"}}},
        {"a 16-letter word stands alone", {"CAT", k16Letters, "DOG"}, {{"CAT"}, {k16Letters}, {"DOG"}}},
        {"a 16-letter word first", {k16Letters, "DOG"}, {{k16Letters}, {"DOG"}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's words are wrapped as one layer, so hintLayers[0] holds the whole result.
        StartLevel({c.words});
        const WordHintLayer& layer = *hintLayers[0];
        EXPECT_EQ(RowWords(layer), c.rows);
        // The word lists kept by hints must agree with the row objects built from them, so both
        // are compared with the same expectation.
        EXPECT_EQ(hints->wordsContainerRow, c.rows);
        // This also proves that the count starts afresh with each level: added up, it would be 3
        // instead of 1 in the second case.
        EXPECT_EQ(hints->countRowsInLevel, static_cast<int>(c.rows.size()));
        // An ASSERT, because the loop below indexes the containers by word number and must not run
        // past a shorter list.
        ASSERT_EQ(layer.wordHintContainersInGame.size(), c.words.size());
        for (size_t i = 0; i < c.words.size(); ++i) {
            EXPECT_EQ(layer.wordHintContainersInGame[i]->GetWordFull(), c.words[i]) << "container i is word i";
        }
        for (const auto& row : layer.rowObjs) EXPECT_TRUE(row->ActiveSelf());
    }
}

// The two lists are indexed differently: hintLayers by layer number, wordHintLayers by build
// order, back layer first. With three layers, entry i of wordHintLayers is therefore layer 2 - i,
// and layer 0 comes last.
TEST_F(HintsTest, EveryLayerBuildsItsOwnRowsAndTheLastBuiltFirstIsCurrentForLayerZero) {
    // 21 + 5 and 14 + 12 letters pass a layer's 25: three layers of 2, 1 and 2 rows.
    StartLevel({{"HOUSE", "GARDEN", "TREE", "WINDOW"}, {"APPLE", "PEAR", "PLUMS"}, {"STRAWBERRIES", "FIG"}});
    ASSERT_EQ(hints->wordHintLayers.size(), 3u);
    EXPECT_EQ(hints->wordHintLayers[0], hintLayers[2]) << "built from the last layer to the first";
    EXPECT_EQ(hints->wordHintLayers[1], hintLayers[1]);
    EXPECT_EQ(hints->wordHintLayers[2], hintLayers[0]);
    EXPECT_EQ(hints->currentWordHintLayer, hintLayers[0]);
    // Rows are packed per layer: HOUSE and GARDEN make 11 and TREE opens a row that WINDOW brings
    // to 10. Layer 1 has 5 + 4 + 5 = 14 letters and needs one row; layer 2 has 12 + 3 = 15 and
    // needs two.
    EXPECT_EQ(RowWords(*hintLayers[0]), (Rows{{"HOUSE", "GARDEN"}, {"TREE", "WINDOW"}}));
    EXPECT_EQ(RowWords(*hintLayers[1]), (Rows{{"APPLE", "PEAR", "PLUMS"}}));
    EXPECT_EQ(RowWords(*hintLayers[2]), (Rows{{"STRAWBERRIES"}, {"FIG"}}));
    // Rows of all layers are kept in one list, 2 + 1 + 2 here, unlike rowObjs, which holds one
    // layer's share.
    EXPECT_EQ(hints->rowsContainerInGame.size(), 5u);
    EXPECT_EQ(hints->countRowsInLevel, 5);

    // The layers behind layer 0 hid their rows as they stepped back.
    const auto rowsShown = [this](int layer) {
        std::vector<bool> shown;
        for (const auto& row : hintLayers[static_cast<size_t>(layer)]->rowObjs) shown.push_back(row->ActiveSelf());
        return shown;
    };
    EXPECT_EQ(rowsShown(0), (std::vector<bool>{true, true}));
    EXPECT_EQ(rowsShown(1), (std::vector<bool>{false}));
    // Showing layer 1 must leave layer 2 hidden, and hiding layer 0 further down must leave layer
    // 1 shown, although the rows share a common list.
    hintLayers[1]->VisibleRow(true);
    EXPECT_EQ(rowsShown(1), (std::vector<bool>{true}));
    EXPECT_EQ(rowsShown(2), (std::vector<bool>{false, false})) << "only the layer's own rows";
    hintLayers[0]->VisibleRow(false);
    EXPECT_EQ(rowsShown(0), (std::vector<bool>{false, false}));
    EXPECT_EQ(rowsShown(1), (std::vector<bool>{true}));
}

// The saved state handed to SetUp, with the flags and the width expected from it.
struct SlotCase {
    const char* word;
    int hintShow;
    // Counts letters from the left, so 2 for HOUSE shows H and O. A completed word shows all its
    // letters whatever this says: CAT has 0 here and still expects three shown.
    bool completed;
    std::vector<bool> shown;
    float width;
};

// SetUp alone must bring a container to its saved state, with no hint given. The width is 70 per
// letter, so GARDEN gets 6 * 70 = 420 and CAT 3 * 70 = 210.
TEST_F(HintsTest, ContainerHasOneSlotPerLetterRevealedFromTheLeftAndIsSizedToTheWord) {
    const std::vector<SlotCase> cases = {
        {"GARDEN", 0, false, {false, false, false, false, false, false}, 420.0f},
        {"HOUSE", 2, false, {true, true, false, false, false}, 350.0f},
        {"TREE", 3, false, {true, true, true, false}, 280.0f},
        {"CAT", 0, true, {true, true, true}, 210.0f},
    };
    // The four cases put their containers side by side in this one row, so each must build and
    // size itself without regard to its neighbours.
    engine::GameObject* row = hints->RegisterRowContainer();
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.word);
        WordHintContainer* container = hints->RegisterWordHintContainer(row->transform);
        container->SetUp(c.word, WordData{c.word, c.hintShow, c.completed});
        std::vector<bool> shown;
        for (const auto& slot : container->wordHintTilesInGame) shown.push_back(slot->Show());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(container->TotalWordHintTilesInGame(), static_cast<int>(c.shown.size()));
        EXPECT_FLOAT_EQ(container->rectT->GetSize().x, c.width) << "(spacing 10 + 60) per letter";
        EXPECT_FLOAT_EQ(container->rectT->GetSize().y, 70.0f) << "the height is kept";
        EXPECT_EQ(container->complete, c.completed);
        EXPECT_EQ(container->ShowFullWord(), c.completed);
        for (int i = 0; i < container->TotalWordHintTilesInGame(); ++i) {
            engine::RectTransform* slot = container->GetWordHintTile(i);
            EXPECT_EQ(slot->gameObject->Parent(), container->wordContainer->gameObject);
            EXPECT_EQ(slot->gameObject->GetSiblingIndex(), i) << "slots side by side in letter order";
            EXPECT_EQ(container->GetPositionWordHintTile(i), slot->GetPosition());
        }
        const int letters = container->TotalWordHintTilesInGame();
        // Positions count from zero, so the last letter is accepted and the letter count itself is
        // the first value refused. CanShowHint asks only whether the slot exists: in the completed
        // CAT case position 2 is already shown and still accepted.
        EXPECT_TRUE(container->CanShowHint(letters - 1));
        EXPECT_FALSE(container->CanShowHint(letters));
    }
}

// A second SetUp on the same container must not build new slots. wordHintTiles keeps each slot
// made so far, wordHintTilesInGame only those the current word uses.
TEST_F(HintsTest, ContainerSlotsAreReusedAndTheLettersCanBeShownTogether) {
    WordHintContainer* container = hints->RegisterWordHintContainer(hints->RegisterRowContainer()->transform);
    container->SetUp("GARDEN", WordData{"GARDEN", 0, false});
    // The address is kept to tell a reused slot from a new one that merely looks the same.
    const WordHintTile* first = container->wordHintTilesInGame[0].Get();
    container->SetUp("CAT", WordData{"CAT", 1, false});
    EXPECT_EQ(container->wordHintTiles.size(), 6u) << "no new slot for a shorter word";
    EXPECT_EQ(container->wordHintTilesInGame[0].Get(), first);
    int active = 0;
    // Counted over the whole pool: of the six slots made for GARDEN, three must be switched off
    // for CAT.
    for (const auto& slot : container->wordHintTiles) active += slot->gameObject->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
    EXPECT_FLOAT_EQ(container->rectT->GetSize().x, 210.0f);

    // The saved hint had revealed only the first letter, so this has to reveal the other two.
    container->VisibleWordHint(true);
    EXPECT_TRUE(container->ShowFullWord());
    container->VisibleWordHint(false);
    EXPECT_FALSE(container->ShowFullWord());
}

TEST_F(HintsTest, APositionThatIsNoSlotRevealsNothing) {
    WordHintContainer* container = hints->RegisterWordHintContainer(hints->RegisterRowContainer()->transform);
    container->SetUp("CAT", WordData{"CAT", 0, false});
    // Covers both sides of CAT's range 0 to 2, with 3 the first position past the end. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (const int position : {-1, -2147483647 - 1, 3, 4}) {
        SCOPED_TRACE(position);
        EXPECT_FALSE(container->CanShowHint(position));
        // Called although CanShowHint has just refused the position, so ShowHint must hold the
        // bounds itself and not rely on its callers to ask first.
        container->ShowHint(position);
        for (const auto& slot : container->wordHintTilesInGame) EXPECT_FALSE(slot->Show());
    }
}

// The letter without a picture sits in the middle, so the test also shows that a failed lookup
// does not keep the next slot from getting its own.
TEST_F(HintsTest, SlotShowsTheLetterPictureOrKeepsTheTemplatesPicture) {
    WordHintContainer* container = hints->RegisterWordHintContainer(hints->RegisterRowContainer()->transform);
    container->SetUp("aQc", WordData{"aQc", 0, false});
    EXPECT_EQ(container->wordHintTilesInGame[0]->textImage->sprite, letterNormal) << "found ignoring case";
    EXPECT_EQ(container->wordHintTilesInGame[1]->textImage->sprite, templateLetter) << "Q has no picture";
    EXPECT_EQ(container->wordHintTilesInGame[2]->textImage->sprite, otherLetter);
}

// Reset treats the two kinds of object differently: containers are destroyed, while rows are
// switched off and stay in rowsContainer for reuse. The lists and counts of the current level are
// emptied.
TEST_F(HintsTest, ResetDestroysTheContainersAndKeepsTheRowsForTheNextLevel) {
    StartLevel({{"HOUSE", "GARDEN", "TREE", "CAT"}});
    // A copy of the list, so the same row objects can be compared after Reset and again after the
    // next level is built.
    const std::vector<engine::Ref<engine::GameObject>> rows = hintLayers[0]->rowObjs;
    const engine::Ref<WordHintContainer> container = hintLayers[0]->wordHintContainersInGame[0];
    hints->Reset();
    EXPECT_FALSE(container) << "destroyed";
    EXPECT_TRUE(hints->wordHintContainers.empty());
    EXPECT_TRUE(hints->wordHintLayers.empty());
    EXPECT_TRUE(hints->rowsContainerInGame.empty());
    EXPECT_EQ(hints->countRowsInLevel, 0);
    // HOUSE with GARDEN and TREE with CAT needed two rows; both stay in the pool though none is in
    // play.
    EXPECT_EQ(hints->rowsContainer.size(), 2u);
    for (const auto& row : rows) EXPECT_FALSE(row->ActiveSelf());
    host.Step();

    // 10 + 10 and 10 + 5 both pass 14, so each word takes a row. That is one more than the pool
    // holds, which tests reuse and growth together.
    StartLevel({{"ABCDEFGHIJ", "KLMNOPQRST", "UVWXY"}});
    ASSERT_EQ(hintLayers[0]->rowObjs.size(), 3u);
    EXPECT_EQ(hintLayers[0]->rowObjs[0], rows[0]) << "rows reused in order";
    EXPECT_EQ(hintLayers[0]->rowObjs[1], rows[1]);
    EXPECT_EQ(hints->rowsContainer.size(), 3u) << "one row more than before";
    EXPECT_EQ(RowWords(*hintLayers[0]), (Rows{{"ABCDEFGHIJ"}, {"KLMNOPQRST"}, {"UVWXY"}}))
        << "the last level's containers are gone";
}

// Expected hintShow per word, in the order CAT, DOG, BIRD, after hintsGiven hints; nextPosition is
// the index of the word the next hint tries first.
struct CycleCase {
    const char* name;
    bool oneWord;
    int hintsGiven;
    std::vector<int> hintShows;
    int nextPosition;
};

// In turn, the position moves on by one after each hint and wraps: four hints go to words 0, 1, 2
// and 0, giving {2, 1, 1} and position 1. In one-word mode it stays until the word is complete:
// three hints fill CAT, the fourth goes to DOG, and the position stays at 1.
TEST_F(HintsTest, LetterHintsVisitTheWordsInTurnOrStayOnOneWord) {
    const std::vector<CycleCase> cases = {
        {"one each", false, 3, {1, 1, 1}, 0},
        {"the fourth goes back to word 0", false, 4, {2, 1, 1}, 1},
        {"one word at a time", true, 2, {2, 0, 0}, 0},
        {"one word until it is complete", true, 4, {3, 1, 0}, 1},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each case, false as well as true, so that no case runs on the value left by the
        // one before.
        DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(c.oneWord);
        StartLevel({{"CAT", "DOG", "BIRD"}});
        for (int i = 0; i < c.hintsGiven; ++i) hints->BoosterWordHintTile();
        EXPECT_EQ(HintShows(0), c.hintShows);
        EXPECT_EQ(HintPosition(), c.nextPosition);
        // The slots must agree with the counts: with hintShow 2, slots 0 and 1 are shown and the
        // rest are not.
        for (int word = 0; word < 3; ++word) {
            const std::vector<bool> shown = ShownSlots(0, word);
            for (size_t slot = 0; slot < shown.size(); ++slot) {
                EXPECT_EQ(shown[slot], static_cast<int>(slot) < c.hintShows[static_cast<size_t>(word)])
                    << "word " << word << " slot " << slot << ": filled from the left";
            }
        }
        // Read back from the stored text rather than from the level in memory, so a hint that is
        // shown but not saved fails here.
        const std::optional<std::vector<WordData>> stored =
            JsonArray::FromJson<WordData>(engine::Prefs::GetString(LevelKey()));
        ASSERT_TRUE(stored.has_value());
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ((*stored)[i].hintShow, c.hintShows[i]) << "stored in the level record";
        // The position saved is the one already moved on: after four hints in turn it is 1, not
        // the 0 of the word just served.
        EXPECT_EQ(engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data"))->wordHintTileShowPosition,
                  c.nextPosition)
            << "the player record is saved after the hint";
    }
}

// One hint is given per case, starting at position with completedWords marked as found; hintShows
// tells which word received it.
struct PassOnCase {
    const char* name;
    int position;
    std::vector<int> completedWords;
    std::vector<int> hintShows;
};

// The search goes forward from the stored position to the first word not yet completed and wraps
// at the end. A position past the layer starts over at word 0 and is not reduced by the word
// count: 5 in a layer of three words gives word 0, where a remainder would give word 2.
TEST_F(HintsTest, AHintAtAWordThatCannotTakeOnePassesOnToTheNextThatCan) {
    const std::vector<PassOnCase> cases = {
        {"found word at p", 1, {1}, {0, 0, 1}},
        {"wraps after the last word", 2, {2}, {1, 0, 0}},
        {"several found words", 0, {0, 1}, {0, 0, 1}},
        {"a stored position past the layer", 5, {}, {1, 0, 0}},
    };
    for (const PassOnCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel({{"CAT", "DOG", "BIRD"}});
        // Only the flag in the word data is set and no slot is shown, so the search has to go by
        // completed.
        for (int word : c.completedWords) Word(0, word).completed = true;
        HintPosition() = c.position;
        hints->BoosterWordHintTile();
        EXPECT_EQ(HintShows(0), c.hintShows);
    }
}

// A word finished by hints must end as a found word does: marked completed, its tiles gone from
// the board, the layer's letters counted down and the state stored. One-word mode sends the first
// four hints to BIRD.
TEST_F(HintsTest, AHintRevealingTheLastHiddenLetterTakesTheWordOffTheBoard) {
    DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(true);
    StartLevel({{"BIRD", "CAT"}});
    int endings = 0;
    hints->OnEndWordWithHint.Add([&endings] { ++endings; });
    // Taken before any hint and held as a copy, so the tiles can still be checked once they have
    // left play.
    const std::vector<engine::Ref<LexicombObj>> tiles = Layer(0).GetLexicombObjsInGame();
    ASSERT_EQ(tiles.size(), 7u);
    // Three of BIRD's four letters, to show that the word does not end one hint too early.
    for (int i = 0; i < 3; ++i) hints->BoosterWordHintTile();
    EXPECT_EQ(endings, 0);
    for (const auto& tile : tiles) EXPECT_FALSE(tile->isCompleted);
    // Cleared so that the message looked for below can only come from the fourth hint.
    host.ClearLog();

    hints->BoosterWordHintTile();
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(host.Logged("Show Hint"));
    EXPECT_EQ(HintShows(0), (std::vector<int>{4, 0}));
    EXPECT_TRUE(Word(0, 0).completed);
    EXPECT_EQ(ShownSlots(0, 0), (std::vector<bool>{true, true, true, true}));
    for (const auto& tile : tiles) EXPECT_EQ(tile->isCompleted, tile->GetFullWord() == "BIRD") << "exactly the word's tiles leave";
    EXPECT_EQ(Layer(0).GetTotalCharRemainInLevel(), 3) << "counted down on the layer";
    const std::optional<std::vector<WordData>> stored =
        JsonArray::FromJson<WordData>(engine::Prefs::GetString(LevelKey()));
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE((*stored)[0].completed);
    EXPECT_EQ((*stored)[0].hintShow, 4);
    // The tiles count as completed at once, but their objects stay active for the flight, so this
    // is checked two seconds later.
    host.Advance(2.0);
    for (const auto& tile : tiles) {
        EXPECT_EQ(tile->gameObject->ActiveSelf(), tile->GetFullWord() != "BIRD") << "the word's tiles flew into their slots";
    }

    hints->BoosterWordHintTile();
    EXPECT_EQ(HintShows(0), (std::vector<int>{4, 1})) << "the found word passes the hint on";
    EXPECT_EQ(endings, 1);
}

// The hint that finishes the layer also switches to the next one within the same call. Nothing of
// that hint may spill over: the last letter belongs to layer 0's slots, and layer 1 starts with no
// letter shown.
TEST_F(HintsTest, AHintCompletingTheLastWordOfALayerLeavesTheNextLayerUntouched) {
    // DOG, ELEPHANT and GIRAFFE were found by the player: only CAT's tiles are left on layer 0;
    // 21 + 5 letters pass a layer's 25.
    StartLevel({{"CAT", "DOG", "ELEPHANT", "GIRAFFE"}, {"HORSE", "OWL"}}, {"DOG", "ELEPHANT", "GIRAFFE"});
    EXPECT_EQ(Layer(0).GetTotalCharRemainInLevel(), 3);
    // CAT is the only word still open, so the found words pass each hint back to it and all three
    // letters fill.
    for (int i = 0; i < 3; ++i) hints->BoosterWordHintTile();
    EXPECT_TRUE(Word(0, 0).completed);
    EXPECT_EQ(ShownSlots(0, 0), (std::vector<bool>{true, true, true})) << "shown on the finished layer's slots";
    EXPECT_EQ(LexicombContainerManager::CurrentLayer(), &Layer(1));
    EXPECT_EQ(hints->currentWordHintLayer, hintLayers[1]);
    EXPECT_EQ(HintShows(1), (std::vector<int>{0, 0}));
    EXPECT_EQ(ShownSlots(1, 0), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(ShownSlots(1, 1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(HintPosition(), 0) << "as the layers manager set it";

    hints->BoosterWordHintTile();
    EXPECT_EQ(HintShows(1), (std::vector<int>{1, 0})) << "the next layer's first hint goes to its word 0";
    EXPECT_EQ(ShownSlots(1, 0), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(HintsTest, NoHintIsGivenWhenNoWordOfTheLayerCanTakeOne) {
    StartLevel({{"CAT", "DOG"}});
    Word(0, 0).completed = true;
    Word(0, 1).completed = true;
    // Not 0, so that a reset or a step forward would show: with two words, moving on from 1 wraps
    // to 0.
    HintPosition() = 1;
    host.ClearLog();
    EXPECT_FALSE(hints->HasWordForHint());
    hints->BoosterWordHintTile();
    EXPECT_EQ(HintShows(0), (std::vector<int>{0, 0}));
    EXPECT_EQ(HintPosition(), 1);
    EXPECT_FALSE(host.Logged("DailyChallengeMode")) << "nothing saved";
    EXPECT_FALSE(hints->CheckIfCanShowHint());
}

// The pulse runs on the letter inside the slot. Its peak is read with a tolerance, since the steps
// need not land on it; after one second in all, the scale must be back at exactly 1.
TEST_F(HintsTest, ARevealedLetterPulsesToOnePointThreeFiveAndBack) {
    StartLevel({{"CAT"}});
    hints->BoosterWordHintTile();
    const engine::RectTransform& letter = *hintLayers[0]->wordHintContainersInGame[0]->wordHintTilesInGame[0]->rectText;
    host.Advance(0.3);
    EXPECT_NEAR(letter.localScale.x, 1.35f, 0.03f);
    EXPECT_NEAR(letter.localScale.y, 1.35f, 0.03f);
    host.Advance(0.7);
    EXPECT_FLOAT_EQ(letter.localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(letter.localScale.y, 1.0f);
}

}  // namespace
