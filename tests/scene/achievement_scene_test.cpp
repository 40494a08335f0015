// Achievements over the real game scene, by touch: claims queued by play, the claim dialog and the
// achievements screen's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "content/AchievementCatalogue.h"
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
#include "game/hints/EffectManager.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/ClaimAchievementCoinsPopup.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/screens/MenuScreenObj.h"
#include "game/services/UserDataStorage.h"
#include "platform/DataFiles.h"
#include "platform/PlatformConfig.h"
#include "platform/Store.h"
#include "scene/BoardScene.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/screens/AchievementLadder.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

using achievement_test::Ladder;
using Kind = AchievementsType;

// Runs achievement ladders chosen by each test inside the real scene. A test loads the scene
// first, because the accessors below dereference objects that exist only from then on; it then
// stays on the menu or enters the board, and waits for dialogs by stepping frames.
class AchievementScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        // Has to come first: it empties the preferences, and would erase the record stored below.
        BoardScene::SetUp();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        // A returning player, whose start opens no daily gift over the menu.
        DataInGame stored;
        stored.lastLevel = 1;
        stored.gold = GameScene::kStartingGold;
        stored.boosterShuffle = GameScene::kStartingShuffles;
        // Today's gift already taken.
        const engine::DateTime today = engine::Clock::Now();
        stored.dayGift = today.day;
        stored.monthGift = today.month;
        stored.yearGift = today.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }

    // Loads the scene with catalogue in place of the shipped one.
    void Load(std::vector<AchievementGroup> catalogue) {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        // The screen object comes with the scene, so the catalogue can be swapped only after the
        // load; the two updates then carry it into the step data and the rows.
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
    // Gives the step current at the time of the call, so tests call it afresh after a claim to see
    // the next level.
    static AchievementObject& Step(Kind kind) { return Achievements().GetCurrentAchievement(kind)->achievementObject; }
    // The row of the list at index, once the list shows it.
    static AchievementItem* Row(int index) { return dynamic_cast<AchievementItem*>(Achievements().expandableListHandler->ItemAt(index)); }
    // From the menu, settled, by its achievements button to the screen's first row laid out.
    AchievementItem* OpenFirstRow() {
        MenuScreenObj* menu = AutoPlayer::Menu();
        // Failures come back as null, since GoogleTest's ASSERT macros work only in functions
        // returning void; callers assert on the result.
        if (!host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); })) return nullptr;
        // A tap aims at where the button is at that moment, so the menu's swipe gets its full
        // duration to end first.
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
        // Showing alone is not enough: the dialog also has to be fully faded in before a test
        // reads or taps it.
        const bool shown = host.StepUntil([] {
            const auto* group = Claim().gameObject->GetComponent<engine::CanvasGroup>();
            return Claim().IsShowing() && group->alpha >= 1.0f;
        });
        // The placeholder makes a comparison fail with a readable text instead of matching
        // whatever the hidden dialog last said.
        return shown ? Claim().infoText->text : "<no claim dialog>";
    }
    bool WaitForClaimDialogGone() {
        // Queued dialogs share one popup object, which goes inactive between them; waiting for
        // that tells the end of one from the start of the next.
        return host.StepUntil([] { return !Claim().gameObject->ActiveInHierarchy(); });
    }
    void Tap(const engine::GameObject* object) {
        // A failed assertion here leaves only this helper; the calling test records the failure
        // and goes on.
        ASSERT_NE(object, nullptr);
        touch.Tap(object->transform->GetWorldCenter());
    }
    void PressShuffle() {
        // The button has to take presses again after the previous shuffle, or the press would not
        // count as a use.
        ASSERT_TRUE(host.StepUntil([] { return Boosters().buttonShuffle->IsInteractable(); }));
        Tap(Boosters().buttonShuffle->gameObject);
    }

    // The services' files.
    io_test::TempDir data_;
};

TEST_F(AchievementScene, TheThirdShuffleQueuesOneClaimDialogAndAFourthNone) {
    Load({Ladder(Kind::USE_SHUFFLE, {3, 10})});
    Enter();
    // Five in stock cover all four presses, so none of them has to buy a shuffle.
    Record().boosterShuffle = 5;
    for (int use = 0; use < 3; ++use) PressShuffle();
    EXPECT_EQ(WaitForClaimDialog(), "USE_SHUFFLE 3");
    // Put off with the back key: the step stays ready to claim.
    engine::Input::InjectBackKey();
    ASSERT_TRUE(WaitForClaimDialogGone());
    PressShuffle();
    host.Advance(1.0);
    // The fourth use still counts, although the step's goal of 3 was reached and not claimed.
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCurrentAchievement, 4);
    EXPECT_FALSE(Claim().IsShowing());
    EXPECT_TRUE(Achievements().datasSendPopup.empty());
    // One step is ready, and further uses do not make it count twice.
    EXPECT_EQ(Achievements().numberAchievementComplete(), 1);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, ABoughtBoosterCompletesTwoStepsInOneFrameAndTheirDialogsComeInOrder) {
    Load({Ladder(Kind::USE_SHUFFLE, {1, 10}, 30), Ladder(Kind::BUY_SHUFFLE, {1, 10}, 40)});
    Enter();
    // With none in stock, one press both buys a shuffle and uses it, which reaches the goal of 1
    // on both ladders.
    Record().boosterShuffle = 0;
    const int gold = Record().gold;
    const int cost = Boosters().hintDatas[2].cost;
    PressShuffle();
    // The first dialog may already have left the queue to be shown, so both places are added up:
    // two queued, or one queued and one showing.
    EXPECT_EQ(Achievements().datasSendPopup.size() + (Claim().IsShowing() ? 1u : 0u), 2u);
    // The purchase comes before the use it allows, so its dialog is first, although the catalogue
    // above lists the ladders the other way round.
    EXPECT_EQ(WaitForClaimDialog(), "BUY_SHUFFLE 1");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(WaitForClaimDialog(), "USE_SHUFFLE 1");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    // The gold was read before the press, so the price comes off once and the two rewards, 40 and
    // 30, are added.
    EXPECT_EQ(Record().gold, gold - cost + 40 + 30);
    EXPECT_EQ(Step(Kind::BUY_SHUFFLE).level, 2);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).level, 2);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, ADoubleTapOnClaimPaysOnceAndMovesOneStep) {
    // Three steps leave room for a wrong second move: a claim counted twice would reach level 3
    // instead of stopping at 2.
    Load({Ladder(Kind::USE_SHUFFLE, {1, 2, 3})});
    Enter();
    Record().boosterShuffle = 3;
    PressShuffle();
    ASSERT_EQ(WaitForClaimDialog(), "USE_SHUFFLE 1");
    const int gold = Record().gold;
    Tap(Claim().btn_claim->gameObject);
    // Follows the first tap with no wait for the dialog to close, as a hurried finger would.
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    // A ladder made without a reward pays 50 a step; paying twice would add 100.
    EXPECT_EQ(Record().gold, gold + 50);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).level, 2);
    // The mark of the claimed step must not carry over to the next one.
    EXPECT_FALSE(Step(Kind::USE_SHUFFLE).clickedReward);
    // The new level is in the stored state as well, not just in memory.
    EXPECT_NE(engine::Prefs::GetString(AchievementScreenObj::kStoreKey).find("\"level\":2"), std::string::npos);
}

TEST_F(AchievementScene, AReadyRowOfTheScreenIsClaimedFromTheMenusButtonAndTheBadgeFollows) {
    Load({Ladder(Kind::PLAYED, {1, 5}), Ladder(Kind::WIN_GAME, {3})});
    MenuScreenObj* menu = AutoPlayer::Menu();
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }));
    // Reports a level played without playing one, which keeps the test on the menu.
    AchievementScreenObj::SetAchievement(Kind::PLAYED, 1);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 1");
    // Putting the dialog off leaves the step unclaimed, which is what the badge counts and the row
    // offers.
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
    // The row's button only brings up the claim dialog; the gold is paid by the button tapped
    // there.
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 1");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(Record().gold, gold + 50);
    // The same row object now stands for the ladder's second step, so the pointer taken before the
    // claim is still the one to read.
    EXPECT_EQ(ready->inforText->text, "PLAYED 5");
    EXPECT_EQ(ready->proccessText->text, "1/5") << "the level played counts on";
    EXPECT_FALSE(ready->buttonClaim->interactable);
    // The menu is hidden behind this screen, so ActiveInHierarchy would be false whatever the
    // badge does; its own switch is checked here, and the visible result after going back.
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
    // The step was ready at the tenth report; the last two came in before the claim and must not
    // be lost.
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 10");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    for (int played = 0; played < 3; ++played) AchievementScreenObj::SetAchievement(Kind::PLAYED, 1);

    AchievementItem* row = OpenFirstRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->inforText->text, "PLAYED 50");
    // The total goes on across the claim: 12 before it and 3 after it give 15 of 50, and the bar
    // is filled to 15 / 50 = 0.3.
    EXPECT_EQ(row->proccessText->text, "15/50");
    EXPECT_FLOAT_EQ(row->proccessImage->fillAmount, 0.3f);
    EXPECT_TRUE(row->proccessImage->gameObject->ActiveInHierarchy());
    EXPECT_TRUE(row->goldReward->gameObject->ActiveInHierarchy()) << "the next reward";
    EXPECT_FALSE(row->buttonClaim->gameObject->ActiveInHierarchy()) << "nothing to claim yet";

    // 15 and 35 make exactly 50, the goal of the last step.
    AchievementScreenObj::SetAchievement(Kind::PLAYED, 35);
    ASSERT_EQ(WaitForClaimDialog(), "PLAYED 50");
    engine::Input::InjectBackKey();
    ASSERT_TRUE(WaitForClaimDialogGone());
    // The row was open under the dialog all along and has followed the new count without being
    // opened again.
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
    // The stored step has no numCountedBefore. The goal of the first step stands in for it, so 10
    // before and 5 in this step make 15.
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
    // Exactly at the goal of 10, which makes the step ready without any event in this run.
    ready.achievementObject.numCurrentAchievement = 10;
    ready.achievementObject.showAchievement = true;
    // Stored before the scene loads, since the state is read at the start. The scene is loaded
    // directly here because the fixture's Load would also swap the catalogue.
    engine::Prefs::SetString(AchievementScreenObj::kStoreKey, JsonArray::ToJson(std::vector<AchievementData>{ready}));
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    MenuScreenObj* menu = AutoPlayer::Menu();
    ASSERT_TRUE(host.StepUntil([menu] { return AutoPlayer::ScreenShown(menu); }));
    EXPECT_TRUE(menu->notifAchievementObj->ActiveInHierarchy());
    EXPECT_EQ(menu->inforAchievement->text, "1");
    EXPECT_FALSE(Claim().IsShowing()) << "its dialog was queued in an earlier run";
}

// The tenth level won pays the pack bonus and completes the first step of wins: the bar fills and
// pays, and its coins land on the game screen's counter, before the claim dialog comes up over the
// win popup.
TEST_F(AchievementScene, TheTenthWinsBonusLandsBeforeTheClaimOfTenWinsComesUp) {
    // Changes the record that SetUp stored rather than building a new one, so the starting gold
    // and today's gift stay as they are.
    DataInGame stored = engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value();
    stored.lastLevel = 10;
    // One win short of the bonus: the level won below is the tenth.
    stored.ProgressEarnReward = 9;
    engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    for (int id = 1; id <= 9; ++id) engine::Prefs::SetInt("LevelCompleted_" + std::to_string(id), 1);
    // The shipped catalogue is needed here, as the claim dialog is checked for its real text at
    // the end.
    Load(AchievementCatalogue::Make());
    // Set only after the load, which rebuilds the step data. The win below then brings it from 9
    // to the goal of 10.
    Step(Kind::WIN_GAME).numCurrentAchievement = 9;
    Enter();
    // The level's words, dragged along their tiles as the board takes them, until the win popup.
    for (int frame = 0; !WinShowing(); ++frame) {
        ASSERT_LT(frame, 3000) << "the level was not won";
        // An empty word means that the board is not taking words now or has none left to drag;
        // either way one frame passes and the question is asked again.
        const std::string word = AutoPlayer::BoardOpen() ? AutoPlayer::NextWord(Layer()) : "";
        if (word.empty()) {
            host.Step();
        } else {
            DragAlong(PathOf(word));
        }
    }
    // Read as soon as the win popup shows, before the bar pays, so the bonus can be told apart
    // from the gold held until then.
    const int gold = Record().gold;
    const engine::Vector3 counter = Session().goldIconPoint->GetPosition();
    const auto coinsFlying = [] {
        const auto& coins = EffectManager::Instance()->goldMoveEffects;
        // Entries may be null, and an effect that has finished stays in the list with isUpdate
        // off, so the list's size would not tell whether coins still fly.
        return std::any_of(coins.begin(), coins.end(), [](const auto& coin) { return coin && coin->isUpdate; });
    };
    bool paid = false;
    bool landed = false;
    // Looks at the state before each step and ends once the dialog's object is active, so whatever
    // the two flags have caught happened before the dialog came up.
    for (int frame = 0; !Claim().gameObject->ActiveInHierarchy(); ++frame) {
        ASSERT_LT(frame, 300) << "no claim dialog";
        // The progress stood at 9 when the level started; back at 0 it shows that the bar has
        // paid.
        if (!paid && Record().ProgressEarnReward == 0) {
            paid = true;
            const auto& coins = EffectManager::Instance()->goldMoveEffects;
            ASSERT_FALSE(coins.empty());
            EXPECT_FLOAT_EQ(coins.front()->p2.x, counter.x) << "the coins fly to the game screen's counter";
            EXPECT_FLOAT_EQ(coins.front()->p2.y, counter.y);
        }
        // Counts only after the payment, because no coins are in the air before it either.
        if (paid && !coinsFlying()) landed = true;
        host.Step();
    }
    EXPECT_TRUE(paid) << "the bar pays before the claim dialog comes up";
    EXPECT_TRUE(landed) << "its coins land before the claim dialog comes up";
    // Checked before the claim is tapped, so the counter shows the bonus alone and not yet the
    // achievement's reward.
    EXPECT_EQ(Session().goldText->text, std::to_string(gold + Session().GOLD_REWARD_COMPLETED_WORD));
    EXPECT_TRUE(WinShowing()) << "the claim comes up over the win popup";
    EXPECT_EQ(WaitForClaimDialog(), "Win 10 levels");
    Tap(Claim().btn_claim->gameObject);
    ASSERT_TRUE(WaitForClaimDialogGone());
    EXPECT_EQ(Step(Kind::WIN_GAME).level, 2);
    EXPECT_TRUE(host.Errors().empty());
}

// Gold paid at a start for what an earlier run left unpaid counts towards the coins earned, and a
// purchase credited then is reported, as when they are paid at once.
TEST_F(AchievementScene, GoldLeftUnpaidByAnEarlierRunCountsAndIsReportedAtTheNextStart) {
    struct Case {
        const char* what;
        // A coin purchase pending with the store; otherwise a gift opened and left unchosen.
        bool purchase;
        // The gold expected on top of the starting gold.
        int gold;
        int purchaseReports;
    };
    const std::vector<Case> cases = {
        {"a gift opened and left unchosen", false, 30, 0},
        {"a purchase bought before a kill", true, 900, 1},
    };
    const std::string purchase = R"({"transactionId":"T1-1","productId":")" + std::string(BuyCoinsPopup::kProductId) + R"("})";
    // Kept aside because each case below wipes the preferences, and with them the record from
    // SetUp.
    const std::string stored = engine::Prefs::GetString("Data");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, so the gift of the first cannot pay again in the
        // second.
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        engine::Prefs::SetString("Data", stored);
        // The value stored under the gift's key is the amount of gold still owed.
        if (!c.purchase) engine::Prefs::SetInt(DailyGiftPopup::kPendingKey, c.gold);
        platform::PlatformConfig::Current().dataDir = data_.Path().string();
        platform::PlatformConfig::Current().assetsDir = LEXICOMB_ASSETS_DIR;
        // The file is written in both cases; for the gift its pending list is simply empty.
        const std::string pending = R"({"nextTransaction":2,"pending":[)" + (c.purchase ? purchase : "") + "]}";
        std::string error;
        ASSERT_TRUE(platform::DataFiles::Replace(platform::DataFiles::PathOf(platform::Store::kPendingFile), pending, platform::DataFiles::Durability::Synced, &error)) << error;
        // Comes after the folder is set and the file written, so that the store starts over with
        // the pending purchase in place.
        testing_support::ResetAllServices();
        // Made anew for each case and before the scene loads, so it catches reports sent during
        // the start and counts them for this case alone.
        const analytics_test::AnalyticsRecorder analytics;

        // The goal of 5000 is far above either amount, so the count is checked without a claim
        // dialog coming up.
        Load({Ladder(Kind::EARN_COIN, {5000})});
        host.Advance(1.0);
        EXPECT_EQ(Record().gold, GameScene::kStartingGold + c.gold);
        // Only the late payment counts as earned; the starting gold in the record does not.
        EXPECT_EQ(Step(Kind::EARN_COIN).numCurrentAchievement, c.gold);
        EXPECT_EQ(analytics.Count("action_buy_coins_success"), c.purchaseReports);
    }
    // The base fixture clears only the preferences, so the changed folders have to be taken back
    // here, before later tests run on them.
    platform::PlatformConfig::Current() = platform::PlatformConfig{};
    testing_support::ResetAllServices();
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(AchievementScene, AClaimDialogComingUpDuringPlayIsClaimedByTheBotsTouch) {
    // Both goals are 1, so a single level completes one step by being played and another by being
    // won.
    Load({Ladder(Kind::PLAYED, {1, 5}), Ladder(Kind::WIN_GAME, {1, 5}, 60)});
    const int gold = GameScene::kStartingGold;
    AutoPlayer bot(host.GetEngine());
    const AutoPlayer::Result result = bot.Play(1);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(Step(Kind::PLAYED).level, 2);
    EXPECT_EQ(Step(Kind::WIN_GAME).level, 2);
    // A lower bound: the two claims pay 50 and 60, and other gold earned during play may come on
    // top.
    EXPECT_GE(Record().gold, gold + 50 + 60);
    EXPECT_TRUE(host.Errors().empty());
}

}  // namespace
