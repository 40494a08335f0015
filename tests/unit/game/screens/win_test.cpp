/*
 * Opens the win popup over a played level and checks what a win changes: the furthest position,
 * the bonus progress, the gold and the daily date, both in the session's record and in the stored
 * one. Start() picks the level by its play position, Open() applies the win and shows the popup,
 * and the buttons lead to the next level or back to the menu. Three kinds of win are told apart: a
 * first win moves progress, a replay moves at most the last level, and a daily win moves neither.
 * Under a level order positions and ids differ, and progress follows the position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/IInterstitialAdController.h"
#include "unit/game/screens/WinTestScene.h"

using namespace win_test;

namespace {

// An interstitial controller that has one ready and counts what is asked of it.
class ReadyInterstitial final : public Ads::IInterstitialAdController {
public:
    int shows = 0;
    void ShowInterstitial(AdsPlacement placement) override {
        // Requests for other placements are ignored, so the count covers the win popup's own.
        if (placement == AdsPlacement::WinGameInterstitial) ++shows;
    }
    void LoadInterstitial() override {}
    void SetOnBeforeShowAds(Hook /*hook*/) override {}
    void SetOnAfterShowAds(Hook /*hook*/) override {}
    bool IsInterstitialAvailable(AdsPlacement /*placement*/) override { return true; }
};

std::vector<std::string> FoundWords(const LevelData& level) {
    std::vector<std::string> found;
    for (const auto& word : level.wordsInLevel) {
        // The result follows the level's word order, not the order in which the words were found.
        if (word->completed) found.push_back(word->word);
    }
    return found;
}

}  // namespace

using WinPopupTest = WinTest;

TEST_F(WinPopupTest, FirstWinCountsTheLevelTowardsTheBonusAndStoresIt) {
    struct Case {
        int progressBefore;
        const char* text;
        float fillBefore;
        float fillAfter;
    };
    // With 4 wins counted before, this one makes 5 of 10: the text reads 5/10 and the bar goes
    // from 0.4 to 0.5.
    for (const Case& c : {Case{0, "1/10", 0.0f, 0.1f}, Case{4, "5/10", 0.4f, 0.5f}, Case{9, "10/10", 0.9f, 1.0f}}) {
        SCOPED_TRACE(c.text);
        Start(3);
        Record().lastLevel = 3;
        Record().ProgressEarnReward = c.progressBefore;
        Open();
        EXPECT_EQ(Record().lastLevel, 4);
        EXPECT_EQ(Stored().lastLevel, 4);
        EXPECT_EQ(Stored().ProgressEarnReward, c.progressBefore + 1);
        EXPECT_EQ(popup->progressText->text, c.text);
        EXPECT_FLOAT_EQ(popup->CurrentFillAmount, c.fillAfter);
        // CurrentFillAmount is already the target while the drawn bar still stands at the old
        // value. The tolerance is far below the 0.1 between the two, so they cannot be confused.
        EXPECT_NEAR(popup->progressSlider->fillAmount, c.fillBefore, 0.0051f) << "the bar starts from the value before the win";
        EXPECT_TRUE(Active(popup->progressSliderObj));
        EXPECT_TRUE(session->currentLevelData->IsLevelCompleted());
        popup->Hide(false);
        host.Advance(0.5);
        // Replays of the same level in the next round would see it won.
        engine::Prefs::DeleteKey("LevelCompleted_3");
    }
}

TEST_F(WinPopupTest, ReplayOfAWonLevelMovesOnlyTheLastLevelThatPointsAtIt) {
    struct Case {
        int lastLevel;
        int lastLevelAfter;
    };
    // Level 5 is played both times: a last level of 5 moves to 6, while 9 is already further on
    // and stays.
    for (const Case& c : {Case{5, 6}, Case{9, 9}}) {
        SCOPED_TRACE(c.lastLevel);
        Start(5);
        // Saving the level marks it as won before the popup opens, which makes this win a replay.
        session->currentLevelData->Save();
        Record().lastLevel = c.lastLevel;
        Record().ProgressEarnReward = 4;
        // Taken after the session's record was changed and before Open(), so a write by the popup
        // would show as a difference.
        const DataInGame storedBefore = Stored();
        Open();
        EXPECT_EQ(Record().lastLevel, c.lastLevelAfter);
        EXPECT_EQ(Record().ProgressEarnReward, 4);
        EXPECT_EQ(Stored().lastLevel, storedBefore.lastLevel) << "nothing is stored for a replay";
        EXPECT_FALSE(Active(popup->progressSliderObj)) << "the bar is hidden for a replay";
        popup->Hide(false);
        host.Advance(0.5);
    }
}

TEST_F(WinPopupTest, ShowsTheLevelsWordsOnlyWhileTheSwitchIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        DataModel::UserDataStorage::SetIsWordsOnWinPageEnabled(on);
        Start(1);
        Open();
        EXPECT_EQ(popup->txtResult->gameObject->ActiveInHierarchy(), on);
        if (on) {
            EXPECT_EQ(popup->txtResult->text, "CAT<br>DOG<br>HORSE<br>");
        }
        popup->Hide(false);
        host.Advance(0.5);
    }
}

TEST_F(WinPopupTest, ShowsTheVariantOfTheModeAndTheCompletedPackStarOfTheSwitch) {
    struct Case {
        bool daily;
        bool packSwitch;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.daily) + std::to_string(c.packSwitch));
        DataModel::UserDataStorage::SetIsSliderCompletedPack(c.packSwitch);
        // The rounds use levels 2, 3 and 4, so each is a first win; a level won in an earlier
        // round would count as a replay and hide the bar.
        Start(c.daily ? 4 : 2 + static_cast<int>(c.packSwitch), c.daily);
        session->GOLD_REWARD_DAILY_CHALLENGE = 75;
        Open();
        EXPECT_EQ(Active(popup->dailyWinObj), c.daily);
        EXPECT_EQ(Active(popup->normalWinObj), !c.daily);
        // A daily win counts towards no pack: no bar.
        EXPECT_EQ(Active(popup->progressSliderObj), !c.daily);
        EXPECT_EQ(Active(popup->_sliderCompletedPack), !c.daily && c.packSwitch);
        // The reward text is filled in for a normal win too, although its panel is hidden then.
        EXPECT_EQ(popup->dailyRewardText->text, "Claim: 75");
        EXPECT_EQ(Active(popup->rewardPoint->gameObject), !c.daily);
        EXPECT_TRUE(Active(popup->effWin));
        popup->Hide(false);
        host.Advance(0.5);
    }
}

TEST_F(WinPopupTest, TheInterstitialIsTriedOnlyPastTheAdvertsLevel) {
    ReadyInterstitial interstitial;
    ads->InterstitialAdController = &interstitial;
    // lastLevel after the win, and whether the next-level press tries an interstitial.
    struct Case {
        int position;
        bool tried;
    };
    int expectedShows = 0;
    // The position is the level being played, so the last level is one higher when the button is
    // pressed: the first press that tries an advert comes with a last level of 4.
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.position);
        Record().lastLevel = c.position;
        Start(c.position);
        Open();
        ASSERT_EQ(Record().lastLevel, c.position + 1);
        Click(NextButton());
        // The counter is never reset, so the expected total grows along with it: 0, 0, 1, 2.
        if (c.tried) ++expectedShows;
        EXPECT_EQ(interstitial.shows, expectedShows);
        EXPECT_EQ(session->currentLevelData->ID, c.position + 1) << "the next level starts at once";
        host.Advance(0.5);
        EXPECT_FALSE(Shown());
    }
    EXPECT_EQ(Count(Events(), "btn_win_continue"), 4);
    EXPECT_EQ(Count(Events(), "scr_win"), 4);
}

TEST_F(WinPopupTest, PastTheEndOfTheCatalogueTheNextLevelFollowsTheOnePlayed) {
    // With the whole catalogue marked as won, the win that follows is a replay.
    for (int id = 1; id <= kLevels; ++id) session->allLevel[static_cast<size_t>(id - 1)]->Save();
    Record().lastLevel = kLevels + 4;
    // Positions past the end start over, so position kLevels + 4 plays level 4.
    Start(kLevels + 4);
    ASSERT_EQ(session->currentLevelData->ID, 4);
    Open();
    EXPECT_EQ(Record().lastLevel, kLevels + 5) << "the replay at the furthest position moves it on";
    Click(NextButton());
    // The next position is kLevels + 5, which plays level 5.
    EXPECT_EQ(session->currentLevelData->ID, 5);
}

// With the order 3, 1 position 1 plays level 3, position 2 level 1 and position 3 level 2.
TEST_F(WinPopupTest, UnderALevelOrderTheNextLevelFollowsThePositionPlayed) {
    DataModel::UserDataStorage::mapLevels = {{1, 3}, {2, 1}};
    for (int id = 1; id <= kLevels; ++id) session->allLevel[static_cast<size_t>(id - 1)]->Save();
    // Past the catalogue the positions go round again: position kLevels + 1 plays level 3.
    Record().lastLevel = kLevels + 1;
    Start(kLevels + 1);
    ASSERT_EQ(session->currentLevelData->ID, 3);
    Open();
    EXPECT_EQ(Record().lastLevel, kLevels + 2);
    Click(NextButton());
    // Counting on from the id 3 would give level 4 instead.
    EXPECT_EQ(session->currentLevelData->ID, 1) << "position 2";
}

// A replay moves lastLevel on only when the level's play position is lastLevel; its id does not
// count. The order 5 puts level 5 at position 1 and level 1 at position 5.
TEST_F(WinPopupTest, UnderALevelOrderAReplayComparesThePlayPositionWithTheLastLevel) {
    DataModel::UserDataStorage::mapLevels = {{1, 5}};
    struct Case {
        int position;
        int lastLevel;
        int lastLevelAfter;
    };
    // In the second case level 5 is played at position 1 while the last level is 5: the id
    // matches, the position does not, and nothing moves. The fourth case is its mirror, with level
    // 1 at position 5.
    for (const Case c : {Case{1, 1, 2}, Case{1, 5, 5}, Case{5, 5, 6}, Case{5, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", last level " << c.lastLevel);
        Start(c.position);
        session->currentLevelData->Save();
        Record().lastLevel = c.lastLevel;
        Open();
        EXPECT_EQ(Record().lastLevel, c.lastLevelAfter);
        popup->Hide(false);
        host.Advance(0.5);
    }
}

TEST_F(WinPopupTest, SaveDataDailyAnchorsTodayAndResetsTheLevelsWords) {
    Start(6, true);
    // One word is found first so that the reset has something to clear.
    session->currentLevelData->FoundWord("CAT");
    Open();
    popup->SaveDataDaily();
    EXPECT_EQ(Record().dayChallenge, kToday.day);
    EXPECT_EQ(Record().monthChallenge, kToday.month);
    EXPECT_EQ(Record().yearChallenge, kToday.year);
    for (const auto& word : session->currentLevelData->wordsInLevel) EXPECT_FALSE(word->completed) << word->word;
    EXPECT_EQ(Stored().yearChallenge, kToday.year) << "stored at once";
    EXPECT_EQ(Stored().dayChallenge, kToday.day);
}

// The doubled reward is usable only while a video is available too.
TEST_F(WinPopupTest, VisibleButtonDailySwitchesBothButtons) {
    ScriptedRewarded rewarded;
    ads->RewardedVideoAdController = &rewarded;
    Start(1, true);
    Open();
    for (const bool available : {true, false}) {
        rewarded.available = available;
        for (const bool visible : {false, true}) {
            SCOPED_TRACE(std::to_string(available) + " " + std::to_string(visible));
            popup->VisibleButtonDaily(visible);
            // Of the four combinations one alone turns the doubled reward on, while the other
            // button follows the visible argument whatever the video's state.
            EXPECT_EQ(popup->btn_x2Reward->interactable, visible && available);
            EXPECT_EQ(popup->btn_noTks->interactable, visible);
        }
    }
}

TEST_F(WinPopupTest, DoubledDailyRewardPaysOnlyWhenTheAdvertWasWatched) {
    struct Case {
        bool earned;
        int gold;
    };
    for (const Case& c : {Case{true, 120}, Case{false, 0}}) {
        SCOPED_TRACE(c.earned);
        // The controller lives for one round, so the pointer to it is cleared at the round's end.
        ScriptedRewarded rewarded;
        ads->RewardedVideoAdController = &rewarded;
        Start(7, true);
        // Read per round, so the 120 paid in the first does not count in the second.
        const int goldBefore = Record().gold;
        Open();
        Click(popup->btn_x2Reward.Get());
        EXPECT_EQ(rewarded.shows, 1);
        EXPECT_EQ(rewarded.shownPlacement, WinPopup::RewardedAdsId);
        EXPECT_FALSE(popup->btn_x2Reward->interactable) << "the buttons wait with the advert";
        EXPECT_FALSE(popup->btn_noTks->interactable);
        // Twice the 0.5 s of the close, to show that its delay starts with the advert's result and
        // not with the press.
        host.Advance(1.0);
        EXPECT_TRUE(Shown()) << "the popup waits for the advert's result";
        rewarded.Deliver(c.earned);
        // At 0.3 s after the result the popup is still there; another 0.3 s takes it past 0.5 s.
        host.Advance(0.3);
        EXPECT_TRUE(Shown());
        host.Advance(0.3);
        EXPECT_FALSE(popup->IsShowing()) << "closed 0.5 s after the result";
        EXPECT_EQ(screens->CurrentScreenId(), "menu");
        // Leaves time for the gold to be paid before it is compared; after an unwatched advert the
        // difference has to stay 0.
        host.Advance(2.0);
        EXPECT_EQ(Record().gold - goldBefore, c.gold);
        EXPECT_EQ(Record().yearChallenge, kToday.year) << "the daily date is stored either way";
        ads->RewardedVideoAdController = nullptr;
    }
}

TEST_F(WinPopupTest, ADailyWinMovesNoProgressAndMarksNoLevelWon) {
    Record().lastLevel = 6;
    Record().ProgressEarnReward = 3;
    // Level 8 is neither the last level 6 nor the one after it, so a daily win that moved the
    // position would show.
    Start(8, true);
    Open();
    EXPECT_EQ(Record().lastLevel, 6);
    EXPECT_EQ(Record().ProgressEarnReward, 3);
    EXPECT_FALSE(session->currentLevelData->IsLevelCompleted());
    host.Advance(2.0);
    Click(popup->btn_noTks.Get());
    host.Advance(1.0);
    EXPECT_EQ(Stored().lastLevel, 6) << "the next Play goes on at level 6";
    EXPECT_EQ(Stored().ProgressEarnReward, 3);
}

TEST_F(WinPopupTest, ADailyChallengeLeavesTheLevelsOwnFoundWordsAsTheyWere) {
    // Level 6 in progress in the level sequence, drawn as the daily challenge.
    Start(6);
    session->currentLevelData->FoundWord("CAT");
    Start(6, true);
    EXPECT_TRUE(FoundWords(*session->currentLevelData).empty()) << "the challenge starts with no word found";
    session->currentLevelData->FoundWord("DOG");
    Open();
    popup->SaveDataDaily();

    Start(6);
    // The daily round found DOG and then reset its words. Neither may reach the level's own
    // progress, which still holds CAT alone.
    EXPECT_EQ(FoundWords(*session->currentLevelData), std::vector<std::string>{"CAT"});
}
