#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/services/RewardedButton.h"
#include "unit/game/screens/WinTestScene.h"

using namespace win_test;

namespace {

// The player's paths through the win popup, from the last word of a level: the popup opens 1.2 s
// after the win, the bar fills, the tenth win pays the completion bonus, the next-level button
// starts the next level, and the daily challenge pays its reward and returns to the menu.
class WinScene : public WinTest {
protected:
    // Wins the level being played the way the board does and waits for the popup.
    void Win() {
        session->WinGame();
        host.Advance(GameManager::kWinPopupDelay - 0.1);
        ASSERT_FALSE(Shown()) << "the popup waits 1.2 s";
        host.Advance(0.15);
        ASSERT_TRUE(Shown());
    }
    // Wins play position 1 with the bonus progress given and a bonus of kBonus; the gold before.
    int WinLevelOneAt(int progress) {
        session->GOLD_REWARD_COMPLETED_WORD = kBonus;
        Record().ProgressEarnReward = progress;
        Start(1);
        const int goldBefore = Record().gold;
        Win();
        return goldBefore;
    }

    static constexpr int kBonus = 90;
};

TEST_F(WinScene, AWinOpensThePopupAndTheBarFillsToTheNewCount) {
    Record().ProgressEarnReward = 2;
    Start(1);
    Win();
    EXPECT_FALSE(session->Play());
    EXPECT_EQ(popup->progressText->text, "3/10");
    EXPECT_TRUE(Active(popup->normalWinObj));
    EXPECT_FALSE(Active(popup->dailyWinObj));
    EXPECT_TRUE(Active(popup->progressSliderObj));
    EXPECT_FALSE(popup->txtResult->gameObject->ActiveInHierarchy()) << "the words switch is off by default";
    EXPECT_NEAR(popup->progressSlider->fillAmount, 0.2f, 0.011f);
    host.Advance(0.6);
    const float midway = popup->progressSlider->fillAmount;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LE(midway, 0.3f);
    host.Advance(0.6);
    EXPECT_FLOAT_EQ(popup->progressSlider->fillAmount, 0.3f);
    EXPECT_EQ(Stored().ProgressEarnReward, 3);
    EXPECT_EQ(Stored().lastLevel, 2);
    EXPECT_EQ(Count(Events(), "scr_win"), 1);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(WinScene, TheTenthWinPaysTheCompletionBonusAndTheBarStartsAgain) {
    const int goldBefore = WinLevelOneAt(9);
    EXPECT_EQ(popup->progressText->text, "10/10");
    EXPECT_TRUE(Active(popup->rewardPoint->gameObject));
    host.Advance(1.0);
    EXPECT_EQ(Record().ProgressEarnReward, 10) << "the bonus waits for the bar";
    EXPECT_EQ(Record().gold, goldBefore);
    host.Advance(0.2);
    EXPECT_EQ(Record().ProgressEarnReward, 0);
    EXPECT_EQ(Stored().ProgressEarnReward, 0);
    EXPECT_FALSE(Active(popup->rewardPoint->gameObject)) << "the coins leave from the bonus coin";
    host.Advance(2.0);
    EXPECT_EQ(Record().gold, goldBefore + kBonus);
    EXPECT_EQ(Stored().gold, goldBefore + kBonus);

    // The next win starts the bar from empty.
    Click(NextButton());
    host.Advance(0.5);
    Win();
    EXPECT_EQ(popup->progressText->text, "1/10");
    EXPECT_NEAR(popup->progressSlider->fillAmount, 0.0f, 0.011f);
}

// The bonus is granted in one write: the progress it uses up and its gold are both in the store
// from the frame it is paid, before any of its coins lands, so a kill while they fly loses nothing.
TEST_F(WinScene, TheCompletionBonusIsStoredWholeBeforeItsCoinsLand) {
    const int goldBefore = WinLevelOneAt(9);
    ASSERT_TRUE(host.StepUntil([this] { return Record().ProgressEarnReward == 0; }));
    const auto& coins = EffectManager::Instance()->goldMoveEffects;
    ASSERT_EQ(std::count_if(coins.begin(), coins.end(), [](const auto& coin) { return coin->gameObject->ActiveSelf(); }), 1)
        << "the first coin has just left";

    // What a restart right now would read.
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
    EXPECT_EQ(Stored().ProgressEarnReward, 0);
    EXPECT_EQ(Stored().gold, goldBefore + kBonus);
    EXPECT_EQ(Stored().lastLevel, 2);

    host.Advance(1.0);
    EXPECT_EQ(Record().gold, goldBefore + kBonus) << "the coins add nothing more";
    EXPECT_EQ(Stored().gold, goldBefore + kBonus);
}

// A bonus left due by a run that ended before paying it (the progress stored at the step) is paid
// at the next win, and that win still counts towards the next bonus.
TEST_F(WinScene, ABonusLeftDueIsPaidAtTheNextWinWhichStillCounts) {
    const int goldBefore = WinLevelOneAt(10);
    host.Advance(2.5);
    EXPECT_EQ(Record().gold, goldBefore + kBonus);
    EXPECT_EQ(Stored().gold, goldBefore + kBonus);
    EXPECT_EQ(Stored().ProgressEarnReward, 1);
}

// Counts at the top of their ranges stay there; stored values beyond them are read back into them
// (a furthest level that cannot be right is rebuilt from the completion marks: levels 1 to 3 won).
TEST_F(WinScene, AWinAndItsBonusNeverCarryACountOutOfItsRange) {
    struct Case {
        const char* what;
        std::string stored;  // a player record to load, or empty to set the live one
        int lastLevel;
        int gold;
        int playPosition;
        int lastLevelAfter;
    };
    const std::vector<Case> cases = {
        {"the caps in play", "", DataInGame::kMaxLevel, DataInGame::kMaxGold - 10, 5, DataInGame::kMaxLevel},
        {"the int limits stored", R"({"gold":2147483647,"lastLevel":2147483647,"ProgressEarnReward":9,"dayGift":14,"monthGift":5,"yearGift":2024})",
         0, 0, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->GOLD_REWARD_COMPLETED_WORD = kBonus;
        engine::Prefs::DeleteAll();
        for (int id = 1; id <= 3; ++id) engine::Prefs::SetInt("LevelCompleted_" + std::to_string(id), 1);
        if (c.stored.empty()) {
            Record().lastLevel = c.lastLevel;
            Record().gold = c.gold;
            Record().ProgressEarnReward = 9;
        } else {
            engine::Prefs::SetString("Data", c.stored);
            session->LoadData();
        }
        Start(c.playPosition);
        Win();
        host.Advance(2.5);
        EXPECT_EQ(Record().lastLevel, c.lastLevelAfter);
        EXPECT_EQ(Record().gold, DataInGame::kMaxGold);
        EXPECT_EQ(Record().ProgressEarnReward, 0);
        EXPECT_EQ(Stored().lastLevel, c.lastLevelAfter);
        EXPECT_EQ(Stored().gold, DataInGame::kMaxGold);
        Click(NextButton());
        host.Advance(0.5);
    }
}

TEST_F(WinScene, TheNextLevelButtonStartsTheNextLevelAndClosesThePopup) {
    Start(1);
    Win();
    Click(NextButton());
    EXPECT_EQ(session->currentLevelData->ID, 2);
    EXPECT_FALSE(Active(popup->effWin));
    host.Advance(0.5);
    EXPECT_FALSE(popup->gameObject->ActiveInHierarchy());
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    EXPECT_EQ(Count(Events(), "btn_win_continue"), 1);

    // The second level's win counts on from the first.
    Win();
    EXPECT_EQ(popup->progressText->text, "2/10");
    EXPECT_EQ(Record().lastLevel, 3);
}

TEST_F(WinScene, LeavingTheGameScreenBeforeThePopupOpensKeepsItClosed) {
    Start(1);
    session->WinGame();
    screens->Show("menu");
    host.Advance(1.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Record().lastLevel, 1) << "the progress moves only with the popup";
}

TEST_F(WinScene, TheDailyChallengesPlainRewardPaysAndReturnsToTheMenu) {
    Start(8, true);
    const int goldBefore = Record().gold;
    Win();
    EXPECT_TRUE(Active(popup->dailyWinObj));
    EXPECT_FALSE(Active(popup->normalWinObj));
    EXPECT_EQ(popup->dailyRewardText->text, "Claim: 60");
    Click(popup->btn_noTks.Get());
    EXPECT_FALSE(popup->btn_noTks->interactable);
    EXPECT_FALSE(popup->btn_x2Reward->interactable);
    EXPECT_EQ(Record().yearChallenge, kToday.year);
    EXPECT_EQ(Record().monthChallenge, kToday.month);
    EXPECT_EQ(Record().dayChallenge, kToday.day);
    host.Advance(0.45);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    host.Advance(0.1);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(screens->CurrentScreenId(), "menu");
    host.Advance(2.0);
    EXPECT_EQ(Record().gold, goldBefore + 60);
    EXPECT_EQ(Stored().yearChallenge, kToday.year) << "the anchor and the gold are stored at once";
    EXPECT_EQ(Stored().gold, goldBefore + 60);
    EXPECT_EQ(Stored().lastLevel, Record().lastLevel);
}

TEST_F(WinScene, WithoutARewardedAdvertTheDoubledDailyRewardIsGreyedAndSaysWhy) {
    Start(8, true);
    const int goldBefore = Record().gold;
    Win();
    EXPECT_FALSE(popup->btn_x2Reward->IsInteractable());
    popup->btn_x2Reward->onRefusedClick.Invoke();
    EXPECT_TRUE(host.Logged(std::string("GameToast: ") + RewardedButton::kNoVideo));
    host.Advance(2.0);
    EXPECT_TRUE(Shown()) << "the popup stays open";
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    EXPECT_TRUE(popup->btn_noTks->interactable);
    EXPECT_EQ(Record().gold, goldBefore);
    EXPECT_EQ(Record().yearChallenge, 0);

    // The plain reward still works.
    Click(popup->btn_noTks.Get());
    host.Advance(2.5);
    EXPECT_EQ(Record().gold, goldBefore + 60);
    EXPECT_EQ(screens->CurrentScreenId(), "menu");
}

}  // namespace
