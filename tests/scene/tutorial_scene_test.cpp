#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "content/TutorialHandBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/TutorialView.h"
#include "game/screens/SpriteManager.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"

namespace {

using DataModel::UserDataStorage;

// The tile shows the tutorial's (or a selection's) lit look.
bool Lit(LexicombObj* tile) { return tile->GetLexicombImage()->sprite == SpriteManager::Instance()->GetBlock(true); }

// The game scene on a new player's first level, with the tutorial switched as the test says.
class TutorialScene : public board_scene::BoardScene {
protected:
    // Loads the game scene, which carries the tutorial overlay.
    void BootWithTutorial() {
        Boot();
        ASSERT_NE(TutorialView::Find(), nullptr) << "the game scene has no object tagged \"Tutorial\"";
    }
    static TutorialView& View() { return *TutorialView::Find(); }
    static bool HandShown() { return View().handImage->gameObject->ActiveInHierarchy(); }
    // The tiles of the word the tutorial shows: the first one still on the board.
    static std::vector<LexicombObj*> DemonstratedTiles() {
        std::vector<LexicombObj*> tiles;
        int word = -1;
        for (const auto& tile : Layer().GetLexicombObjsInGame()) {
            if (!tile || tile->isCompleted) continue;
            if (word < 0) word = tile->keyWord;
            if (tile->keyWord == word) tiles.push_back(tile.Get());
        }
        return tiles;
    }
    static bool HandOn(const LexicombObj* tile) {
        return engine::Vector2::Distance(View().hand->GetPosition().XY(), At(tile)) < 0.05f;
    }
    // Steps until the lights of the demonstrated word are out, then until each of its tiles has lit
    // up with the hand on it, in order.
    bool WatchOnePass() {
        const std::vector<LexicombObj*> tiles = DemonstratedTiles();
        const auto allOut = [&tiles] { return std::none_of(tiles.begin(), tiles.end(), [](LexicombObj* tile) { return Lit(tile); }); };
        if (!host.StepUntil(allOut, 60 * 12)) return false;
        for (LexicombObj* tile : tiles) {
            // At most a pause, the appearance and a move away.
            if (!host.StepUntil([tile] { return Lit(tile); }, 60 * 5) || !HandOn(tile)) return false;
        }
        return true;
    }
    // Steps seconds of game time; false if the hand showed meanwhile.
    bool HandStaysHidden(double seconds) {
        const double end = engine::Time::time + seconds;
        while (engine::Time::time < end) {
            if (HandShown()) return false;
            host.Step(1);
        }
        return true;
    }
};

TEST_F(TutorialScene, OnTheFirstLevelTheHandTracesTheFirstWordUntilThePlayerFindsAWord) {
    UserDataStorage::SetIsTutorialEnabled(true);
    ASSERT_NO_FATAL_FAILURE(BootWithTutorial());
    ASSERT_EQ(Session().GetCurrentLevelData()->ID, 1);
    ASSERT_TRUE(host.StepUntil([] { return HandShown(); }, 60 * 4));
    ASSERT_TRUE(WatchOnePass());
    ASSERT_TRUE(WatchOnePass()) << "the demonstration starts again";

    // The player spells a word other than the one shown.
    const std::vector<LexicombObj*> shown = DemonstratedTiles();
    std::string word;
    for (const auto& data : Layer().GetWordData()) {
        // Each match overwrites the last, so the final open word that is not the demonstrated one
        // is used. If there is none, the demonstrated word itself is spelled.
        if (!data->completed && data->word != shown.front()->GetFullWord()) word = data->word;
    }
    if (word.empty()) word = shown.front()->GetFullWord();
    ASSERT_TRUE(WaitForBoard());
    DragAlong(PathOf(word));
    host.Step(1);
    EXPECT_TRUE(UserDataStorage::IsTutorialComplete());
    EXPECT_FALSE(HandShown()) << "the hand goes at once";
    EXPECT_TRUE(HandStaysHidden(20.0));
}

TEST_F(TutorialScene, WordsCompletedByLetterHintsDoNotEndIt) {
    UserDataStorage::SetIsTutorialEnabled(true);
    ASSERT_NO_FATAL_FAILURE(BootWithTutorial());
    const size_t words = Layer().GetWordData().size();
    Session().GetDataInGame()->gold = 100000;  // hints go round the words: many are needed
    auto completed = [] {
        size_t count = 0;
        for (const auto& data : Layer().GetWordData()) count += data->completed ? 1 : 0;
        return count;
    };
    // Stops at the first completed word, so exactly one is complete below. The limit of 60 presses
    // ends the loop if hints never complete one.
    for (int press = 0; press < 60 && completed() == 0; ++press) {
        ASSERT_TRUE(WaitForBoard());
        BoosterManager::Instance()->OnEventBoosterWordHintTile();
        host.Advance(0.5);
    }
    ASSERT_EQ(completed(), 1u) << "of " << words << " words";
    ASSERT_TRUE(WaitForBoard());
    // The letter hints completed the word without the player spelling it, so the mark must still
    // be unset.
    EXPECT_FALSE(UserDataStorage::IsTutorialComplete());
    ASSERT_TRUE(host.StepUntil([] { return HandShown(); }, 60 * 12));
    EXPECT_TRUE(WatchOnePass()) << "it shows the first word still on the board";
}

// The level order puts id 1402 at play position 1 and id 1 at position 1402.
class TutorialLevelOrder : public TutorialScene, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        // The map leads from play position to level id, and both entries are needed to make it a
        // swap: position 1 plays id 1402 and position 1402 plays id 1.
        UserDataStorage::mapLevels = {{1, 1402}, {1402, 1}};
    }
    void TearDown() override {
        // mapLevels is static and would carry the swapped order into later tests.
        UserDataStorage::mapLevels.clear();
        TutorialScene::TearDown();
    }
    // Plays the level at the 1-based play position from the menu.
    void PlayFromMenu(int position) {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
        // Set once the menu is up and before entering, because the level started from the menu
        // follows lastLevel.
        Session().GetDataInGame()->lastLevel = position;
        AutoPlayer player(host.GetEngine());
        std::string message;
        ASSERT_TRUE(player.EnterFromMenu(message)) << message;
        ASSERT_TRUE(WaitForBoard());
    }
};

TEST_P(TutorialLevelOrder, TheHandShowsOnTheFirstLevelPlayedWhateverItsId) {
    UserDataStorage::SetIsTutorialEnabled(true);
    const int position = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayFromMenu(position));
    ASSERT_EQ(Session().GetCurrentLevelData()->ID, position == 1 ? 1402 : 1);
    if (position == 1) {
        EXPECT_TRUE(host.StepUntil([] { return HandShown(); }, 60 * 4));
    } else {
        // Position 1402 plays the level with id 1 and still shows no hand, so the play position
        // decides and not the id.
        EXPECT_TRUE(HandStaysHidden(10.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialLevelOrder, ::testing::Values(1, 1402),
                         [](const ::testing::TestParamInfo<int>& param) { return "Position" + std::to_string(param.param); });

TEST_F(TutorialScene, SwitchedOffItIsNotMarkedDoneByAFoundWordAndSwitchedOnLaterItShows) {
    UserDataStorage::SetIsTutorialEnabled(false);
    ASSERT_NO_FATAL_FAILURE(BootWithTutorial());
    ASSERT_EQ(Session().GetCurrentLevelData()->ID, 1);
    const std::string word = AutoPlayer::NextWord(Layer());
    DragAlong(PathOf(word));
    ASSERT_TRUE(AutoPlayer::WordFound(Layer(), word));
    EXPECT_FALSE(UserDataStorage::IsTutorialComplete()) << "it never ran";

    UserDataStorage::SetIsTutorialEnabled(true);
    // Starts the level again in the same session; the mark is still unset, so switching on is
    // enough to bring the hand.
    Session().PlayGameSelectedLevel(1);
    EXPECT_TRUE(host.StepUntil([] { return HandShown(); }, 60 * 10));
}

struct SwitchCase {
    const char* name;
    bool enabled;
    bool complete;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class TutorialSwitches : public TutorialScene, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TutorialSwitches, NoHandIsShown) {
    UserDataStorage::SetIsTutorialEnabled(GetParam().enabled);
    UserDataStorage::SetIsTutorialComplete(GetParam().complete);
    ASSERT_NO_FATAL_FAILURE(BootWithTutorial());
    ASSERT_EQ(Session().GetCurrentLevelData()->ID, 1);
    EXPECT_TRUE(HandStaysHidden(10.0));
    EXPECT_EQ(UserDataStorage::IsTutorialComplete(), GetParam().complete) << "the mark is left as it was";
}

// In each case one thing alone holds the hand back: the switch is off with the mark unset, or the
// mark is set with the switch on.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialSwitches,
                         ::testing::Values(SwitchCase{"Disabled", false, false}, SwitchCase{"AlreadyComplete", true, true}),
                         [](const ::testing::TestParamInfo<SwitchCase>& param) { return std::string(param.param.name); });


// The hand's fingertip as drawn, on the screen: the art's tip point within the hand's picture.
engine::Vector2 DrawnTip() {
    engine::Vector2 corners[4];
    TutorialView::Find()->hand->GetWorldCorners(corners);
    const engine::Vector2 tip = corners[0] + (corners[3] - corners[0]) * TutorialHandBuilder::kFingertip.x +
                                (corners[1] - corners[0]) * TutorialHandBuilder::kFingertip.y;
    return engine::Camera::Main().WorldToScreenPoint({tip.x, tip.y, 0.0f}).XY();
}

engine::Vector2 ScreenCentre(const LexicombObj& tile) { return engine::Camera::Main().WorldToScreenPoint(tile.transform->GetPosition()).XY(); }

// The distance from p to the segment from a to b.
float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const float length2 = ab.x * ab.x + ab.y * ab.y;
    const float t = length2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
    return engine::Vector2::Distance(p, a + ab * t);
}

class TutorialHandPath : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override { engine::Prefs::DeleteAll(); }
};

// From its first showing, the fingertip sits on the first tile's centre, then runs along the path
// from centre to centre, and is on each tile's centre as it lights up.
TEST_P(TutorialHandPath, TheFingertipStartsOnTheFirstTileAndRunsFromCentreToCentre) {
    testing_support::TestHost host(testing_support::TestHost::ScreenConfig(GetParam()));
    UserDataStorage::SetIsTutorialEnabled(true);
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    AutoPlayer player(host.GetEngine());
    std::string message;
    ASSERT_TRUE(player.EnterFromMenu(message)) << message;
    const TutorialView& view = *TutorialView::Find();
    const auto shown = [&view] { return view.handImage->gameObject->ActiveInHierarchy() && view.handImage->color.a > 0.0f; };
    ASSERT_TRUE(host.StepUntil(shown, 60 * 6));

    std::vector<LexicombObj*> tiles;
    const LexicombContainer& layer = *LexicombContainerManager::Instance()->GetCurrentLexicombLayer();
    for (const auto& tile : layer.GetLexicombObjsInGame()) {
        if (tile->keyWord == layer.GetLexicombObjsInGame().front()->keyWord) tiles.push_back(tile.Get());
    }
    ASSERT_GE(tiles.size(), 2u);
    // A few canvas units, in pixels.
    const float slack = 4.0f / engine::Canvas::CanvasUnitsPerPixel();
    float furthest = 0.0f;
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Vector2 from = ScreenCentre(*tiles[i == 0 ? 0 : i - 1]), to = ScreenCentre(*tiles[i]);
        for (int frame = 0; frame < 60 * 4 && !Lit(tiles[i]); ++frame) {
            furthest = std::max(furthest, DistanceToSegment(DrawnTip(), from, to));
            host.Step(1);
        }
        ASSERT_TRUE(Lit(tiles[i]));
        const engine::Vector2 tip = DrawnTip();
        EXPECT_NEAR(tip.x, to.x, slack) << "on the tile's centre as it lights up";
        EXPECT_NEAR(tip.y, to.y, slack) << "on the tile's centre as it lights up";
    }
    EXPECT_LE(furthest, slack) << "the fingertip strays from the path between the tiles";
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialHandPath, ::testing::Values("phone", "tablet", "432x960"),
                         [](const ::testing::TestParamInfo<const char*>& c) { return std::string(c.param); });

}  // namespace
