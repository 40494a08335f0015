#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/JsonRecord.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/DailyChallenge.h"
#include "game/services/UserDataStorage.h"
#include "platform/overlays/HouseAdCard.h"
#include "scene/BoardScene.h"
#include "scene/CommitSnapshots.h"
#include "scene/HouseAdNetwork.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};

// The daily challenge in the real game scene, by touch: a player who has won level 5 taps the
// menu's daily button, watches the house rewarded card to its Collect, plays the drawn level and
// takes its reward. Everything is stored at once: a new scene over the same store sees it.
class DailyChallengeScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        engine::Clock::Set(kToday);
        engine::Random::Seed(7);
        house_ad_test::UseHouseAdNetwork();
        house_ad_test::AddHouseAdCards();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        // A returning player past level 5 who took today's gift.
        DataInGame stored;
        stored.gold = 100;
        stored.lastLevel = 6;
        stored.ProgressEarnReward = 5;
        stored.dayGift = kToday.day;
        stored.monthGift = kToday.month;
        stored.yearGift = kToday.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }
    void TearDown() override {
        BoardScene::TearDown();
        house_ad_test::ForgetHouseAdNetwork();
        engine::Clock::UseSystem();
    }

    // Loads the scene and steps until its menu has come in.
    void LoadToMenu() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }, 900));
        button = AutoPlayer::Menu()->_dailyChallengeButton.Get();
        ASSERT_NE(button, nullptr);
        daily = button->GetComponent<DailyChallenge>();
        // The button's fixed steps.
        host.Step(5);
    }
    static DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }
    static std::string Screen() { return ScreenObjManager::Instance()->CurrentScreenId(); }

    // From the menu through the rewarded card to the drawn level's win popup.
    void PlayToTheDailyWin() {
        LoadToMenu();
        ASSERT_EQ(daily->txtRemainTime->text, "Join and get reward");
        finger.Tap(*button);
        host.Step(2);
        const platform::HouseAdCard* card = engine::FindObjectOfType<platform::HouseAdCard>();
        ASSERT_TRUE(card != nullptr && card->IsShowing()) << "the house rewarded card";
        host.Advance(5.2);
        ASSERT_TRUE(card->collectButton->gameObject->ActiveInHierarchy());
        finger.Tap(*card->collectButton->gameObject);
        WinTheDailyLevel();
    }
    // From the daily level's start to its win popup.
    void WinTheDailyLevel() {
        ASSERT_TRUE(WaitForBoard());
        EXPECT_EQ(Screen(), "game");
        EXPECT_TRUE(Session().DailyChallengeMode());
        ASSERT_FALSE(Session().textInfors.empty());
        EXPECT_EQ(Session().textInfors.front()->text, "daily challenge");
        std::string message;
        ASSERT_TRUE(finger.WinLevel(message)) << message;
        host.Advance(1.5);
        popup = engine::FindObjectOfType<WinPopup>();
        ASSERT_TRUE(popup->dailyWinObj->ActiveInHierarchy());
    }
    // Takes the win popup's plain reward, or the doubled one through a second rewarded card, and
    // waits for the menu.
    void Claim(bool doubled) {
        if (!doubled) {
            finger.Tap(*popup->btn_noTks->gameObject);
            host.Advance(2.5);
            return;
        }
        finger.Tap(*popup->btn_x2Reward->gameObject);
        host.Step(2);
        const platform::HouseAdCard* card = engine::FindObjectOfType<platform::HouseAdCard>();
        ASSERT_TRUE(card->IsShowing());
        host.Advance(5.2);
        finger.Tap(*card->collectButton->gameObject);
        host.Advance(2.5);
    }
    // The record as a new scene over the same store reads it, and the daily button's text there.
    void ExpectStoredAfterTheWin(int gold) {
        EXPECT_EQ(Screen(), "menu");
        const DataInGame stored = Stored();
        EXPECT_EQ(stored.gold, gold);
        EXPECT_EQ(stored.lastLevel, 6) << "a daily win skips no level";
        EXPECT_EQ(stored.ProgressEarnReward, 5);
        EXPECT_EQ(stored.yearChallenge, kToday.year);
        EXPECT_EQ(stored.dayChallenge, kToday.day);
        LoadToMenu();
        EXPECT_EQ(Session().GetDataInGame()->gold, gold);
        EXPECT_EQ(Session().GetDataInGame()->dayChallenge, kToday.day);
        EXPECT_EQ(daily->txtRemainTime->text, "Come back the next day");
        // The next Play goes on at level 6.
        std::string message;
        ASSERT_TRUE(finger.EnterFromMenu(message)) << message;
        ASSERT_TRUE(WaitForBoard());
        EXPECT_FALSE(Session().DailyChallengeMode());
        EXPECT_EQ(Session().PlayPosition(), 6);
    }

    AutoPlayer finger{host.GetEngine()};
    engine::GameObject* button = nullptr;
    DailyChallenge* daily = nullptr;
    WinPopup* popup = nullptr;
};

TEST_F(DailyChallengeScene, TheDailyButtonLeadsThroughTheRewardedCardToAChallengeWhosePlainRewardIsStoredAtOnce) {
    PlayToTheDailyWin();
    EXPECT_EQ(popup->dailyRewardText->text, "Claim: 60");
    Claim(false);
    ExpectStoredAfterTheWin(100 + 60);
}

// A daily player who wins the challenge every day gets another level each next day, not only two
// whole days after the anchor.
TEST_F(DailyChallengeScene, AfterEachDailyWinTheNextDaysChallengeIsAnotherLevel) {
    std::vector<int> played;
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        const engine::DateTime today = kToday.AddSeconds(day * 24LL * 60 * 60);
        engine::Clock::Set(today);
        // Today's gift taken already: the menu opens bare.
        DataInGame stored = Stored();
        stored.dayGift = today.day;
        stored.monthGift = today.month;
        stored.yearGift = today.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
        PlayToTheDailyWin();
        played.push_back(Session().GetCurrentLevelData()->ID);
        if (day > 0) {
            EXPECT_NE(played[day], played[day - 1]) << "the day before's level again";
        }
        finger.Tap(*popup->btn_noTks->gameObject);
        host.Advance(2.5);
        EXPECT_EQ(Screen(), "menu");
        EXPECT_TRUE(Stored().newLevelDailyChallenge) << "the next challenge draws";
        EXPECT_EQ(Stored().dayChallenge, today.day);
    }
}

TEST_F(DailyChallengeScene, TheDoubledRewardAfterASecondCardPays120) {
    PlayToTheDailyWin();
    Claim(true);
    ExpectStoredAfterTheWin(100 + 120);
}

// A kill at any commit of the daily challenge, from the tap on its button through its win and
// claim to the menu, or just before the first: the disk each commit leaves (CommitSnapshots) holds
// the prize with its day marked or neither, and a start on it pays the prize exactly once: a day
// marked is closed until tomorrow, an unmarked one plays the challenge again to its claim.
TEST_F(DailyChallengeScene, AKillAtAnyCommitOfTheDailyWinAndItsClaimPaysThePrizeExactlyOnce) {
    struct Case {
        const char* what;
        bool doubled;
        int prize;
    };
    const std::string returning = engine::Prefs::GetString("Data");
    for (const Case& c : {Case{"the plain claim", false, 60}, Case{"the doubled claim", true, 120}}) {
        SCOPED_TRACE(c.what);
        io_test::TempDir folder;
        const std::filesystem::path data = folder.Path() / "data";
        std::vector<std::filesystem::path> kills;
        {
            scene_test::CommitSnapshots commits(data, folder.Path() / "kills");
            ASSERT_TRUE(engine::Prefs::Open(data.string()));
            engine::Prefs::SetString("Data", returning);
            DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
            commits.Start();
            PlayToTheDailyWin();
            Claim(c.doubled);
            kills = commits.Stop();
            engine::Prefs::Close();
        }
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GE(kills.size(), 3u) << "the level's start, a found word and the claim";
        int paidFrom = -1;
        for (size_t kill = 0; kill < kills.size(); ++kill) {
            SCOPED_TRACE("killed after commit " + std::to_string(kill) + " of " + std::to_string(kills.size() - 1));
            scene_test::CommitSnapshots::Restore(kills[kill], data);
            ASSERT_TRUE(engine::Prefs::Open(data.string()));
            const DataInGame left = Stored();
            const bool marked = left.yearChallenge == kToday.year && left.monthChallenge == kToday.month && left.dayChallenge == kToday.day;
            EXPECT_TRUE(left.gold == 100 || left.gold == 100 + c.prize) << left.gold;
            EXPECT_EQ(left.gold == 100 + c.prize, marked) << "the prize and its day land together";
            if (marked && paidFrom < 0) paidFrom = static_cast<int>(kill);
            EXPECT_EQ(marked, paidFrom >= 0) << "once paid, paid at every later commit";
            LoadToMenu();
            if (marked) {
                ExpectStoredAfterTheWin(100 + c.prize);
            } else {
                ASSERT_EQ(daily->txtRemainTime->text, "Join and get reward");
                Session().PlayDailyChallenge();
                // A challenge whose every word was found before the kill is won as it opens.
                ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::BoardOpen() || AutoPlayer::WinShowing(); }, 900));
                if (AutoPlayer::WinShowing()) {
                    host.Advance(1.5);
                    popup = engine::FindObjectOfType<WinPopup>();
                    ASSERT_TRUE(popup->dailyWinObj->ActiveInHierarchy());
                } else {
                    WinTheDailyLevel();
                }
                Claim(false);
                ExpectStoredAfterTheWin(100 + 60);
            }
            engine::Prefs::Close();
        }
        EXPECT_GE(paidFrom, 1) << "the prize is paid by a commit of the flow";
    }
}

}  // namespace
