/*
 * Checks the tutorial hand that traces the first word left on a layer, lighting tiles and arrows
 * as it passes. TutorialView is first tested alone for its appearance, glide and fade; the other
 * tests run TutorialShowFirstWord as a routine on a layer with CAT and DOG. They step game time
 * with At, which counts from the end of SetUp, and read what is lit at that moment, so times
 * within a test must rise. The expected times follow from a 2 s wait, 0.9 s for the hand to appear
 * and 2 s for each glide.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/routine/Async.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/hints/TutorialDemonstration.h"
#include "game/hints/TutorialView.h"
#include "game/services/UserDataStorage.h"
#include "unit/game/core/BoardTestScene.h"

namespace {

using board_test::LayerString;
using board_test::WordCells;
using board_test::Words;
using DataModel::UserDataStorage;

constexpr float kNear = 0.01f;
// World units: the hand points at the tile's rest place, and a lit tile lifts 5 canvas units.
constexpr float kOnTile = 0.05f;

// The view with a plain hand, built as the scene would: hidden, in its start state.
TutorialView* MakeView(engine::GameObject* parent) {
    engine::GameObject* overlay = engine::GameObject::Create("Tutorial", parent);
    overlay->tag = TutorialView::kTag;
    auto* view = overlay->AddComponent<TutorialView>();
    engine::GameObject* hand = engine::GameObject::Create("Hand", overlay);
    view->hand = hand->transform;
    view->handImage = hand->AddComponent<engine::Image>();
    // Not white, so a test can tell that only the alpha changes and the hand keeps its own colour.
    view->handImage->color = engine::Color(0.9f, 0.8f, 0.7f, 1.0f);
    hand->SetActive(false);
    // Called once hand and handImage are set, because it works on both: scale 1.3 and alpha 0.
    view->ResetParameters();
    return view;
}

class TutorialTest : public board_test::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        layer = board_test::MakeLayer(board, 5, 4);
        view = MakeView(canvas);
        // CAT up column 0, DOG up column 1.
        std::vector<std::vector<LexicombCell>> words;
        words.push_back(WordCells("CAT", {{0, 0}, {0, 1}, {0, 2}}));
        words.push_back(WordCells("DOG", {{1, 0}, {1, 1}, {1, 2}}));
        layer->Setup(LayerString({words}), Words({"CAT", "DOG"}), 0);
        // In the order C A T D O G, so 0 to 2 are CAT and 3 to 5 are DOG; the tests index the
        // tiles by this.
        for (const auto& tile : layer->GetLexicombObjsInGame()) tiles.push_back(tile.Get());
        layer->FinishAnimation = true;  // opened
        // Read last, so that time spent building the scene does not count towards the moments
        // tested.
        start = engine::Time::time;
    }

    // Steps until seconds after the start of the test.
    void At(double seconds) { host.Advance(start + seconds - engine::Time::time); }
    // Overwrites task, so a test that starts twice must keep the first id itself.
    void StartTutorial() { task = engine::Async::Run(TutorialDemonstration::TutorialShowFirstWord(layer)); }
    bool Running() const { return engine::Lifecycle::Routines().IsRunning(task); }

    bool Lit(LexicombObj* tile) const { return tile->GetLexicombImage()->sprite == blockSelected; }
    static bool HasArrow(const LexicombObj* tile) {
        // A tile that has no arrow object counts as having no arrow.
        return tile->arrowDirectionObj && tile->arrowDirectionObj->gameObject->ActiveSelf();
    }
    // Which of the six tiles in play (C A T D O G) are lit.
    std::string LitTiles() const {
        std::string lit;
        for (LexicombObj* tile : tiles) lit += Lit(tile) ? tile->GetWord() : "-";
        return lit;
    }
    bool HandShown() const { return view->handImage->gameObject->ActiveSelf(); }
    bool HandAt(const LexicombObj* tile) const {
        // Compares x and y only, so a difference in depth between hand and tile does not matter.
        return engine::Vector2::Distance(view->hand->GetPosition().XY(), tile->transform->GetPosition().XY()) < kOnTile;
    }
    // Steps until the tile lights up, at the latest by seconds after the start; true when it has
    // lit with the hand on it.
    bool LightsUnderTheHand(LexicombObj* tile, double seconds) {
        while (!Lit(tile) && engine::Time::time < start + seconds) host.Step(1);
        // The loop steps single frames, so the hand's place is read in the very frame the tile
        // lights; after a timeout Lit is still false.
        return Lit(tile) && HandAt(tile);
    }
    // Takes the index of the word's first tile, 0 or 3. It only sets the flags, so the tutorial
    // itself is not marked complete by it.
    void CompleteWord(int first) {
        for (int i = first; i < first + 3; ++i) tiles[static_cast<size_t>(i)]->isCompleted = true;
    }

    LexicombContainer* layer = nullptr;
    TutorialView* view = nullptr;
    std::vector<LexicombObj*> tiles;
    double start = 0.0;
    uint64_t task = 0;
};

TEST_F(TutorialTest, TheViewStartsHiddenSmallAndTransparentInItsOwnColour) {
    EXPECT_FALSE(HandShown());
    EXPECT_FLOAT_EQ(view->hand->localScale.x, 1.3f);
    EXPECT_EQ(view->handImage->color, engine::Color(0.9f, 0.8f, 0.7f, 0.0f));
    EXPECT_EQ(view->hand->GetLocalPosition(), engine::Vector3());
    EXPECT_EQ(TutorialView::Find(), view);
}

TEST_F(TutorialTest, TheHandAppearsFadingInThenShrinkingAndReportsOnce) {
    std::vector<bool> reports;
    view->StartHand([&reports](bool done) { reports.push_back(done); });
    EXPECT_TRUE(HandShown());
    At(0.29);
    EXPECT_NEAR(view->handImage->color.a, 0.5f, kNear);
    EXPECT_NEAR(view->hand->localScale.x, 1.3f, kNear) << "the shrink waits for the fade";
    At(0.95);
    EXPECT_NEAR(view->hand->localScale.x, 1.0f, kNear);
    // Comparing the whole list checks at once that the report came, that it came a single time and
    // that it was true.
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(TutorialTest, TheHandGlidesToAWorldPointAndStopSequenceFadesItAndKillsTheMove) {
    int reports = 0;
    view->MoveTo(tiles[2]->transform->GetPosition(), [&reports](bool) { ++reports; });
    At(2.05);
    EXPECT_TRUE(HandAt(tiles[2]));
    EXPECT_EQ(reports, 1);

    // A move does not fade the hand in, so it is given some alpha here; otherwise the fade-out
    // would have nothing to change.
    view->handImage->color.a = 0.5f;
    view->MoveTo(tiles[3]->transform->GetPosition(), [&reports](bool) { ++reports; });
    view->StopSequence();
    At(2.6);
    EXPECT_NEAR(view->handImage->color.a, 0.0f, kNear);
    EXPECT_FALSE(view->handSequence.IsPlaying()) << "the fade's end kills the move";
    // Later than the 2 s a full glide takes, so a move still alive would have reached the tile and
    // reported a second time.
    At(5.0);
    EXPECT_FALSE(HandAt(tiles[3]));
    EXPECT_EQ(reports, 1);
}

// The letters light at about 4.9, 6.9 and 8.9 s. The word stays lit for about a second, and the
// next pass adds 0.9 + 2, so C lights again near 12.9. A tile's arrow appears only when the next
// tile lights.
TEST_F(TutorialTest, TheHandTracesTheFirstWordLightingEachTileThenStartsAgain) {
    StartTutorial();
    At(1.9);
    EXPECT_FALSE(HandShown()) << "the board opens first";
    At(2.1);
    EXPECT_TRUE(HandShown());
    At(2.85);
    EXPECT_EQ(LitTiles(), "------");
    // 2 s wait, 0.9 s appearance, 2 s move.
    EXPECT_TRUE(LightsUnderTheHand(tiles[0], 5.1));
    EXPECT_EQ(LitTiles(), "C-----");
    EXPECT_FALSE(HasArrow(tiles[0]));
    At(7.1);
    EXPECT_EQ(LitTiles(), "CA----");
    EXPECT_TRUE(HasArrow(tiles[0])) << "the first tile points to the second";
    At(9.15);
    EXPECT_EQ(LitTiles(), "CAT---");
    EXPECT_TRUE(HasArrow(tiles[1]));
    At(9.9);
    EXPECT_EQ(LitTiles(), "CAT---") << "a pause with the word lit";
    At(10.3);
    EXPECT_EQ(LitTiles(), "------");
    EXPECT_FALSE(HasArrow(tiles[0]));
    EXPECT_FALSE(HasArrow(tiles[1]));
    EXPECT_TRUE(HandShown());
    // The appearance again, then the glide back to the first letter.
    EXPECT_TRUE(LightsUnderTheHand(tiles[0], 13.3));
    // The lower bound shows that the second pass repeats the appearance and the glide instead of
    // lighting C at once.
    EXPECT_GT(engine::Time::time, start + 12.9);
    EXPECT_EQ(LitTiles(), "C-----");
    EXPECT_TRUE(Running());
    EXPECT_FALSE(UserDataStorage::IsTutorialComplete());
}

TEST_F(TutorialTest, AStillOpeningLayerIsWaitedFor) {
    layer->FinishAnimation = false;
    StartTutorial();
    // Past the usual 2 s wait, so only the unfinished opening can be holding the hand back.
    At(3.0);
    EXPECT_FALSE(HandShown());
    layer->FinishAnimation = true;
    // Two frames are enough: the wait has already run and does not start again once the layer has
    // opened.
    host.Step(2);
    EXPECT_TRUE(HandShown());
}

TEST_F(TutorialTest, TutorialCompleteHidesTheHandAtOnceAndThePassEndsWithoutIt) {
    StartTutorial();
    At(5.5);  // the hand is on its way to the second letter
    view->TutorialComplete();
    EXPECT_TRUE(UserDataStorage::IsTutorialComplete());
    EXPECT_FALSE(HandShown());
    At(6.1);
    EXPECT_NEAR(view->handImage->color.a, 0.0f, kNear);
    // The pass waits for the hand's move to end, and the fade kills that move, so A lights before
    // its usual 6.9 s. Without this release the pass would hang with C lit.
    EXPECT_EQ(LitTiles(), "CA----") << "the killed move lets the pass go on";
    At(8.3);
    EXPECT_EQ(LitTiles(), "CAT---");
    At(9.4);
    EXPECT_EQ(LitTiles(), "------");
    EXPECT_FALSE(Running());
    // Long enough for another full pass, to prove that none begins.
    At(20.0);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(LitTiles(), "------");
}

TEST_F(TutorialTest, AWordFoundBeforeTheHandFirstShowsEndsTheTutorialUnseen) {
    StartTutorial();
    At(1.0);
    view->TutorialComplete();
    // A demonstration still running would have lit C and A by now.
    At(8.0);
    EXPECT_FALSE(HandShown());
    EXPECT_EQ(LitTiles(), "------");
    EXPECT_FALSE(Running());
}

TEST_F(TutorialTest, TilesInThePlayersSelectionKeepThePlayersLook) {
    StartTutorial();
    At(5.0);
    // Put straight into the selection before A is due at about 6.9 s, as if the player were
    // holding the tile.
    manager->lexicombSelectedContainer.emplace_back(tiles[1]);
    At(7.2);
    EXPECT_EQ(LitTiles(), "C-----") << "the tutorial does not light a held tile";
    EXPECT_FALSE(HasArrow(tiles[0]));
    tiles[1]->SetSelected(true, false);  // the player's own look
    // After the pass has put out its own tiles: C goes dark, while A keeps the look set by the
    // player.
    At(10.5);
    EXPECT_EQ(LitTiles(), "-A----") << "nor does it put it out";
}

TEST_F(TutorialTest, FoundTilesAtTheHeadAreSkippedAndTheFirstWordLeftIsShown) {
    CompleteWord(0);
    StartTutorial();
    // D lights when C normally would, so skipping the three found tiles costs no time.
    At(5.0);
    EXPECT_TRUE(HandAt(tiles[3]));
    EXPECT_EQ(LitTiles(), "---D--");
    EXPECT_EQ(layer->GetLexicombObjsInGame().size(), 6u) << "the layer's own list is left as it is";
}

TEST_F(TutorialTest, AWordCompletedByHintsMovesTheDemonstrationOnToTheNextWord) {
    StartTutorial();
    At(6.0);
    // C is already lit and the hand is on its way to A, so the word changes in the middle of a
    // pass.
    CompleteWord(0);  // letter hints fill CAT during the pass
    At(10.0);
    EXPECT_EQ(LitTiles(), "C-----") << "the found tiles are not lit any more, nor put out";
    // The rest of CAT is skipped, so the next pass comes at once.
    EXPECT_TRUE(LightsUnderTheHand(tiles[3], 11.3));
    EXPECT_EQ(LitTiles(), "C--D--");
    EXPECT_TRUE(Running());
    EXPECT_FALSE(UserDataStorage::IsTutorialComplete()) << "hints do not end the tutorial";
}

TEST_F(TutorialTest, AnEmptiedLayerHidesTheHandAndEndsTheDemonstration) {
    StartTutorial();
    At(4.0);
    // The hand is on its first glide here, so the demonstration must notice the empty layer after
    // its wait.
    layer->Reset();
    At(10.0);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, ALayerBackInThePoolEndsTheDemonstration) {
    StartTutorial();
    At(4.0);
    layer->gameObject->SetActive(false);
    At(6.0);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(HandShown());
}

TEST_F(TutorialTest, ANewDemonstrationTakesTheHandOverFromTheOldOne) {
    StartTutorial();
    // Kept because the second StartTutorial overwrites task.
    const uint64_t first = task;
    At(3.0);
    StartTutorial();
    // The old pass would have lit C at about 4.9 s. The new one began at 3.0 and lights it near
    // 7.9, which is why C is expected only at 8.2.
    At(5.5);
    EXPECT_FALSE(engine::Lifecycle::Routines().IsRunning(first));
    EXPECT_TRUE(Running());
    EXPECT_EQ(LitTiles(), "------") << "the old pass lights nothing once replaced";
    At(8.2);
    EXPECT_EQ(LitTiles(), "C-----");
}

TEST_F(TutorialTest, WithoutAViewNothingRuns) {
    engine::Destroy(view->gameObject);
    // A frame passes so that the destroyed view is gone before the demonstration looks for it.
    host.Step(1);
    StartTutorial();
    // An id of 0 stands for no running routine: the demonstration ends before its first wait.
    EXPECT_EQ(task, 0u);
    At(10.0);
    EXPECT_EQ(LitTiles(), "------");
}

}  // namespace
