// The one-time tip on the first board of more than one layer, on the real game scene.
#include "engine/input/Input.h"
#include "game/core/LayerCount.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/LayersTip.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"

namespace {

using board_scene::BoardScene;
using board_scene::FirstLevelWithLayers;
using DataModel::UserDataStorage;

// Play position 1 is the level chosen by the test; the tutorial is switched off, which must not
// hide the tip.
class LayersTipScene : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        UserDataStorage::SetIsTutorialEnabled(false);
    }
    void TearDown() override {
        UserDataStorage::mapLevels.clear();
        BoardScene::TearDown();
    }
    void PlayFirst(int id) {
        ASSERT_NE(id, 0);
        UserDataStorage::mapLevels = {{1, id}, {id, 1}};
        Boot();
    }
    static LayersTip& Tip() { return *LayersTip::Instance(); }
    static bool Seen() { return engine::Prefs::GetInt(LayersTip::kShownKey, 0) == 1; }
};

TEST_F(LayersTipScene, TheFirstBoardOfSeveralLayersShowsTheTipOnceAndTheDragThatClosesItSpells) {
    const int id = FirstLevelWithLayers(true);
    PlayFirst(id);
    const size_t layers = Board().GetLexicombContainersInLevel().size();
    ASSERT_GE(layers, 2u);
    ASSERT_TRUE(Tip().IsOpen()) << "on the level's first open board";
    EXPECT_EQ(Tip().messageText->text, "This board has " + std::to_string(layers) + " layers: clear this one to bring the next forward");
    EXPECT_TRUE(LayerCount::Instance()->shown->ActiveInHierarchy()) << "the count it points at is up";
    EXPECT_TRUE(Seen()) << "stored when it shows";

    // The press that starts a word closes the tip and the word is taken.
    const std::string word = AutoPlayer::NextWord(Layer());
    DragAlong(PathOf(word));
    host.Step(2);
    EXPECT_FALSE(Tip().IsOpen());
    host.Advance(0.5);
    EXPECT_TRUE(Session().currentLevelData->IsWordFound(word));

    // The rest of the level, its next layer among it, brings the tip no more.
    AutoPlayer bot(host.GetEngine());
    ASSERT_TRUE(bot.Play(1).ok);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(LayersTipScene, ASeenTipDoesNotComeBackAfterARestart) {
    engine::Prefs::SetInt(LayersTip::kShownKey, 1);
    PlayFirst(FirstLevelWithLayers(true));
    ASSERT_GE(Board().GetLexicombContainersInLevel().size(), 2u);
    host.Step(5);
    EXPECT_FALSE(Tip().IsOpen());
}

TEST_F(LayersTipScene, ABoardOfOneLayerShowsNoTipAndKeepsItForLater) {
    PlayFirst(FirstLevelWithLayers(false));
    ASSERT_EQ(Board().GetLexicombContainersInLevel().size(), 1u);
    host.Step(5);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_FALSE(Seen());
}

TEST_F(LayersTipScene, TheBackKeyClosesTheTipBeforeLeavingTheBoard) {
    PlayFirst(FirstLevelWithLayers(true));
    ASSERT_TRUE(Tip().IsOpen());
    engine::Input::InjectBackKey();
    host.Step(2);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(ScreenObjManager::Instance()->CurrentScreenId(), "game") << "the back key went to the tip only";
}

}  // namespace
