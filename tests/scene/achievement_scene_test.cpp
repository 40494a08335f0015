// Achievements over the real game scene, by touch: claims queued by play, the claim dialog and the
// achievements screen's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/MenuLook.h"
#include "drive/AutoPlayer.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/DataInGame.h"
#include "game/core/JsonArray.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/BoosterManager.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/ClaimAchievementCoinsPopup.h"
#include "game/screens/MenuScreenObj.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"
#include "unit/game/screens/AchievementLadder.h"

namespace {

using achievement_test::Ladder;
using Kind = AchievementsType;

class AchievementScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        // A returning player, whose start opens no daily gift over the menu.
        DataInGame stored;
        stored.lastLevel = 1;
        stored.gold = GameScene::kStartingGold;
        stored.boosterShuffle = GameScene::kStartingShuffles;
        stored.dayGift = 1;
        stored.monthGift = 1;
        stored.yearGift = 9999;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }

    // Loads the scene with catalogue in place of the shipped one.
    void Load(std::vector<AchievementGroup> catalogue) {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        Achievements().achievementGroups = std::move(catalogue);
        Achievements().UpdateDataAchievement();
        Achievements().UpdateList();
    }
    // From the menu into the first level's open board.
    void Enter() {
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
        Tap(AutoPlayer::Menu()->gameObject->Find("Play"));
        ASSERT_TRUE(WaitForBoard());
    }

    static AchievementScreenObj& Achievements() { return *AchievementScreenObj::instance; }
    static ClaimAchievementCoinsPopup& Claim() {
        return *dynamic_cast<ClaimAchievementCoinsPopup*>(PopupManager::instance->GetPopupById(ClaimAchievementCoinsPopup::kId));
    }
    static AchievementObject& Step(Kind kind) { return Achievements().GetCurrentAchievement(kind)->achievementObject; }
    // The row of the list at index, once the list shows it.
    static AchievementItem* Row(int index) { return dynamic_cast<AchievementItem*>(Achievements().expandableListHandler->ItemAt(index)); }
    // From the menu, settled, by its achievements button to the screen's first row laid out.
    AchievementItem* OpenFirstRow() {
        MenuScreenObj* menu = AutoPlayer::Menu();
        if (!host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); })) return nullptr;
        host.Advance(MenuLook::kSwipeDuration);
        Tap(menu->_achievementsButton.Get());
        if (!host.StepUntil([] { return AutoPlayer::ScreenShown(&Achievements()); })) return nullptr;
        host.Advance(0.3);
        return Row(0);
    }
    static DataInGame& Record() { return *Session().GetDataInGame(); }
    static BoosterManager& Boosters() { return *BoosterManager::Instance(); }

    // The claim dialog is up and in; then its text.
    std::string WaitForClaimDialog() {
        const bool shown = host.StepUntil([] {
            const auto* group = Claim().gameObject->GetComponent<engine::CanvasGroup>();
            return Claim().IsShowing() && group->alpha >= 1.0f;
        });
        return shown ? Claim().infoText->text : "<no claim dialog>";
    }
    bool WaitForClaimDialogGone() {
        return host.StepUntil([] { return !Claim().gameObject->ActiveInHierarchy(); });
    }
    void Tap(const engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        touch.Tap(object->transform->GetWorldCenter());
    }
    void PressShuffle() {
        ASSERT_TRUE(host.StepUntil([] { return Boosters().buttonShuffle->IsInteractable(); }));
        Tap(Boosters().buttonShuffle->gameObject);
    }
};

TEST_F(AchievementScene, TheThirdShuffleQueuesOneClaimDialogAndAFourthNone) {
    Load({Ladder(Kind::USE_SHUFFLE, {3, 10})});
    Enter();
    Record().boosterShuffle = 5;
    for (int use = 0; use < 3; ++use) PressShuffle();
    EXPECT_EQ(WaitForClaimDialog(), "USE_SHUFFLE 3");
    // Put off with the back key: the step stays ready to claim.
    engine::Input::InjectBackKey();
    ASSERT_TRUE(WaitForClaimDialogGone());
    PressShuffle();
    host.Advance(1.0);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCurrentAchievement, 4);
    EXPECT_FALSE(Claim().IsShowing());
    EXPECT_TRUE(Achievements().datasSendPopup.empty());
    EXPECT_EQ(Achievements().numberAchievementComplete(), 1);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, ABoughtBoosterCompletesTwoStepsInOneFrameAndTheirDialogsComeInOrder) {
    Load({Ladder(Kind::USE_SHUFFLE, {1, 10}, 30), Ladder(Kind::BUY_SHUFFLE, {1, 10}, 40)});
    Enter();
    Record().boosterShuffle = 0;
    const int gold = Record().gold;
    const int cost = Boosters().hintDatas[2].cost;
    PressShuffle();
    EXPECT_EQ(Achievements().datasSendPopup.size() + (Claim().IsShowing() ? 1u : 0u), 2u);
    EXPECT_EQ(WaitForClaimDialog(), "BUY_SHUFFLE 1");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(WaitForClaimDialog(), "USE_SHUFFLE 1");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(Record().gold, gold - cost + 40 + 30);
    EXPECT_EQ(Step(Kind::BUY_SHUFFLE).level, 2);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).level, 2);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, ADoubleTapOnClaimPaysOnceAndMovesOneStep) {
    Load({Ladder(Kind::USE_SHUFFLE, {1, 2, 3})});
    Enter();
    Record().boosterShuffle = 3;
    PressShuffle();
    ASSERT_EQ(WaitForClaimDialog(), "USE_SHUFFLE 1");
    const int gold = Record().gold;
    Tap(Claim().btn_claim->gameObject);
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(Record().gold, gold + 50);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).level, 2);
    EXPECT_FALSE(Step(Kind::USE_SHUFFLE).clickedReward);
    EXPECT_NE(engine::Prefs::GetString(AchievementScreenObj::kStoreKey).find("\"level\":2"), std::string::npos);
}

TEST_F(AchievementScene, AReadyRowOfTheScreenIsClaimedFromTheMenusButtonAndTheBadgeFollows) {
    Load({Ladder(Kind::PLAYED, {1, 5}), Ladder(Kind::WIN_GAME, {3})});
    MenuScreenObj* menu = AutoPlayer::Menu();
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }));
    AchievementScreenObj::SetAchievement(Kind::PLAYED, 1);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 1");
    engine::Input::InjectBackKey();
    ASSERT_TRUE(WaitForClaimDialogGone());
    ASSERT_TRUE(menu->notifAchievementObj->ActiveInHierarchy());
    EXPECT_EQ(menu->inforAchievement->text, "1");

    Tap(menu->_achievementsButton.Get());
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(&Achievements()); }));
    host.Advance(0.3);  // the rows laid out
    auto* ready = dynamic_cast<AchievementItem*>(Achievements().expandableListHandler->ItemAt(0));
    auto* waiting = dynamic_cast<AchievementItem*>(Achievements().expandableListHandler->ItemAt(1));
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(ready->proccessText->text, "1/1");
    EXPECT_TRUE(ready->buttonClaim->interactable);
    EXPECT_EQ(waiting->proccessText->text, "0/3");
    EXPECT_FALSE(waiting->buttonClaim->interactable);

    const int gold = Record().gold;
    Tap(ready->buttonClaim->gameObject);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 1");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(Record().gold, gold + 50);
    EXPECT_EQ(ready->inforText->text, "PLAYED 5");
    EXPECT_EQ(ready->proccessText->text, "1/5") << "the level played counts on";
    EXPECT_FALSE(ready->buttonClaim->interactable);
    EXPECT_FALSE(menu->notifAchievementObj->ActiveSelf());

    Tap(Achievements()._backButton.Get());
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }));
    EXPECT_FALSE(menu->notifAchievementObj->ActiveInHierarchy());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, ARowCountsThePlayersTotalAcrossItsStepsAndShowsClaimOnlyWhenReady) {
    Load({Ladder(Kind::PLAYED, {10, 50})});
    MenuScreenObj* menu = AutoPlayer::Menu();
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }));
    // Twelve levels started: the first step claimed two past its goal, then three more.
    for (int played = 0; played < 12; ++played) AchievementScreenObj::SetAchievement(Kind::PLAYED, 1);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 10");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    for (int played = 0; played < 3; ++played) AchievementScreenObj::SetAchievement(Kind::PLAYED, 1);

    AchievementItem* row = OpenFirstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->inforText->text, "PLAYED 50");
    EXPECT_EQ(row->proccessText->text, "15/50");
    EXPECT_FLOAT_EQ(row->proccessImage->fillAmount, 0.3f);
    EXPECT_TRUE(row->proccessImage->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(row->goldReward->gameObject->ActiveInHierarchy()) << "the next reward";
    EXPECT_FALSE(row->buttonClaim->gameObject->ActiveInHierarchy()) << "nothing to claim yet";

    AchievementScreenObj::SetAchievement(Kind::PLAYED, 35);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 50");
    engine::Input::InjectBackKey();
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(row->proccessText->text, "50/50");
    ASSERT_TRUE(row->buttonClaim->gameObject->ActiveInHierarchy());
    const int gold = Record().gold;
    Tap(row->buttonClaim->gameObject);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 50");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(Record().gold, gold + 50);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, AStateStoredBeforeCountsWereCarriedOnShowsThePlayersTotal) {
    // The second step, counted from nothing after the first was claimed at its goal of 10.
    engine::Prefs::SetString(AchievementScreenObj::kStoreKey,
                             "{\"private_ad\":[{\"achievementsType\":10,\"nameAchievement\":\"PLAYED\",\"goldReward\":50,\"isActive\":true,"
                             "\"achievementObject\":{\"achievementsType\":10,\"numCurrentAchievement\":5,\"numRequestComplete\":50,"
                             "\"inforAchievement\":\"PLAYED 50\",\"level\":2,\"clickedReward\":false,\"showAchievement\":false}}]}");
    Load({Ladder(Kind::PLAYED, {10, 50})});
    AchievementItem* row = OpenFirstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->proccessText->text, "15/50");
    EXPECT_FALSE(row->buttonClaim->gameObject->ActiveInHierarchy());
    EXPECT_NE(engine::Prefs::GetString(AchievementScreenObj::kStoreKey).find("\"numCountedBefore\":10"), std::string::npos)
        << "stored again as a total at once: " << engine::Prefs::GetString(AchievementScreenObj::kStoreKey);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, TheMenuOpensWithTheBadgeOfAStoredReadyStep) {
    AchievementData ready;
    ready.achievementsType = static_cast<int>(Kind::WIN_GAME);
    ready.achievementObject = Ladder(Kind::WIN_GAME, {10, 40}).achievementObjects[0];
    ready.achievementObject.numCurrentAchievement = 10;
    ready.achievementObject.showAchievement = true;
    engine::Prefs::SetString(AchievementScreenObj::kStoreKey, JsonArray::ToJson(std::vector<AchievementData>{ready}));
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    MenuScreenObj* menu = AutoPlayer::Menu();
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }));
    EXPECT_TRUE(menu->notifAchievementObj->ActiveInHierarchy());
    EXPECT_EQ(menu->inforAchievement->text, "1");
    EXPECT_FALSE(Claim().IsShowing()) << "its dialog was queued in an earlier run";
}

TEST_F(AchievementScene, AClaimDialogComingUpDuringPlayIsClaimedByTheBotsTouch) {
    Load({Ladder(Kind::PLAYED, {1, 5}), Ladder(Kind::WIN_GAME, {1, 5}, 60)});
    const int gold = GameScene::kStartingGold;
    AutoPlayer bot(host.GetEngine());
    const AutoPlayer::Result result = bot.Play(1);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Step(Kind::PLAYED).level, 2);
    EXPECT_EQ(Step(Kind::WIN_GAME).level, 2);
    EXPECT_GE(Record().gold, gold + 50 + 60);
    EXPECT_TRUE(host.Errors().empty());
}

}  // namespace
