#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/DailyChallenge.h"
#include "unit/game/screens/WinTestScene.h"

using namespace win_test;

namespace {

// The 64-bit type carries into products such as -daysAgo * kDay, so they are worked out in long
// long before AddSeconds gets them.
constexpr long long kDay = 24 * 60 * 60;
// Put on the caption before the component starts, so a test can tell whether the component has
// written to it.
constexpr const char* kAuthored = "DAILY";

// The daily challenge's button over the win popup's small scene (its clock at kToday, a returning
// player at level 1, the screens "menu" and "game"), with the achievements switch on.
class DailyChallengeTest : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    }

    // Adds the button's component, which starts at the next step.
    void AddButton() {
        // The caption has to be linked before the steps at the end, because the component starts
        // there and finds its text object in txtRemainTime.
        engine::GameObject* button = engine::GameObject::Create("DailyChallengeButton", canvas);
        daily = button->AddComponent<DailyChallenge>();
        engine::Text* text = engine::GameObject::Create("Caption", button)->AddComponent<engine::Text>();
        text->text = kAuthored;
        daily->txtRemainTime = text;
        host.Step(2);
    }
    // A player who has started the game before, anchored daysAgo days before today.
    void StoreReturningPlayer(int lastLevel, int daysAgo, int totalDay = 2) {
        // With this flag at 1 the next start counts as a later one and keeps the anchor stored
        // below, unless it re-arms the challenge.
        engine::Prefs::SetInt(DailyChallenge::kFirstLoginAppKey, 1);
        Record().lastLevel = lastLevel;
        // A negative daysAgo puts the anchor in the future: -3 gives 17 May when today is 14 May.
        const engine::DateTime anchor = kToday.AddSeconds(-daysAgo * kDay);
        Record().dayChallenge = anchor.day;
        Record().monthChallenge = anchor.month;
        Record().yearChallenge = anchor.year;
        Record().totalDay = totalDay;
        // Cleared so that a true value after the start can come only from that start.
        Record().newLevelDailyChallenge = false;
    }
    std::string Text() const { return daily->txtRemainTime->text; }

    DailyChallenge* daily = nullptr;
};

// With no preference stored, the start takes 14 May as today and anchors the challenge on 13 May,
// with totalDay 2 and the challenge armed. Both stored times get the clock's present time.
TEST_F(DailyChallengeTest, TheFirstStartAnchorsYesterdayAndNotesTheTimeInIso8601) {
    AddButton();
    // The field still shows the 0 of a first start although the stored flag is already 1.
    EXPECT_EQ(daily->firstOpenApp, 0);
    EXPECT_EQ(engine::Prefs::GetInt(DailyChallenge::kFirstLoginAppKey), 1);
    EXPECT_EQ(engine::Prefs::GetString(DailyChallenge::kTimeGetRewardKey), "2024-05-14T10:00:00");
    EXPECT_EQ(engine::Prefs::GetString(DailyChallenge::kTimeNextDayKey), "2024-05-14T10:00:00");
    const DataInGame stored = Stored();
    EXPECT_EQ(stored.yearChallenge, 2024);
    EXPECT_EQ(stored.monthChallenge, 5);
    EXPECT_EQ(stored.dayChallenge, 13);
    EXPECT_EQ(stored.totalDay, 2);
    EXPECT_TRUE(stored.newLevelDailyChallenge);
}

TEST_F(DailyChallengeTest, StoredTimesAreReadInBothFormsAndKeptInIso8601) {
    struct Case {
        const char* stored;
        // An empty optional stands for a stored text that can't be read as a time.
        std::optional<engine::DateTime> read;
        const char* keptAs;
    };
    const std::vector<Case> cases = {
        {"2024-05-01T08:30:00", engine::DateTime{2024, 5, 1, 8, 30, 0}, "2024-05-01T08:30:00"},
        {"2024-05-01 08:30:00", engine::DateTime{2024, 5, 1, 8, 30, 0}, "2024-05-01T08:30:00"},
        {"May the first", std::nullopt, "May the first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // ReadStoredTime is static and works from the preference alone, so this half needs no
        // button.
        engine::Prefs::SetString(DailyChallenge::kTimeGetRewardKey, c.stored);
        EXPECT_EQ(DailyChallenge::ReadStoredTime(DailyChallenge::kTimeGetRewardKey), c.read);
    }
    // A later start writes an old-form value again in ISO 8601 and leaves an unreadable one be.
    StoreReturningPlayer(1, 1);
    // The returning player matters here: a first start writes the present time under both keys,
    // which would overwrite the two values under test.
    engine::Prefs::SetString(DailyChallenge::kTimeGetRewardKey, cases[1].stored);
    engine::Prefs::SetString(DailyChallenge::kTimeNextDayKey, cases[2].stored);
    AddButton();
    EXPECT_EQ(engine::Prefs::GetString(DailyChallenge::kTimeGetRewardKey), cases[1].keptAs);
    EXPECT_EQ(engine::Prefs::GetString(DailyChallenge::kTimeNextDayKey), cases[2].keptAs);
}

// With totalDay at 2, an anchor one day old leaves the challenge as it was, while two and five
// days re-arm it. An anchor three days in the future re-arms it too, so a clock that was set back
// does not block the player.
TEST_F(DailyChallengeTest, ALaterStartReArmsTheChallengeOnceTotalDayWholeDaysHavePassed) {
    struct Case {
        int daysAgo;
        bool rearmed;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{5, true}, Case{-3, true}}) {
        SCOPED_TRACE(c.daysAgo);
        StoreReturningPlayer(8, c.daysAgo);
        AddButton();
        EXPECT_EQ(Record().newLevelDailyChallenge, c.rearmed);
        // Re-arming moves the anchor to yesterday, as a first start does: anchors on 12, 9 and 17
        // May all become 13 May. Without re-arming the anchor stays where it was.
        const engine::DateTime expected = kToday.AddSeconds(-(c.rearmed ? 1 : c.daysAgo) * kDay);
        EXPECT_EQ(Record().dayChallenge, expected.day);
        EXPECT_EQ(Stored().newLevelDailyChallenge, c.rearmed);
        // Re-arming is decided at start, so each case needs a component of its own.
        engine::Destroy(daily->gameObject);
    }
}

// A record whose days to wait are 0 (as a start cut short before its anchor was stored leaves it)
// still waits for the next day after a win: a start the same day does not open the challenge again.
TEST_F(DailyChallengeTest, ATotalDayOf0ReArmsNoSoonerThanTheNextDay) {
    struct Case {
        int daysAgo;
        bool rearmed;
        const char* text;
    };
    for (const Case c : {Case{0, false, "Come back the next day"}, Case{1, true, "Join and get reward"}}) {
        SCOPED_TRACE(c.daysAgo);
        StoreReturningPlayer(8, c.daysAgo, 0);
        AddButton();
        EXPECT_EQ(Record().newLevelDailyChallenge, c.rearmed);
        EXPECT_EQ(Text(), c.text);
        engine::Destroy(daily->gameObject);
    }
}

TEST_F(DailyChallengeTest, TheTextFollowsTheUnlockTheDailyWinAndTheNextDay) {
    AddButton();
    EXPECT_EQ(Text(), "WIN LEVEL 5 TO UNLOCK") << "level 1";
    // lastLevel is the level reached, not the last one won: 5 still counts as locked, and 6 is the
    // first value that shows level 5 as won.
    Record().lastLevel = 5;
    host.Step();
    EXPECT_EQ(Text(), "WIN LEVEL 5 TO UNLOCK") << "level 5 not yet won";
    EXPECT_FALSE(daily->canPlay);

    // Level 5 won on a later day.
    engine::Clock::Advance(kDay);
    Record().lastLevel = 6;
    host.Step();
    EXPECT_EQ(Text(), "Join and get reward");
    EXPECT_TRUE(daily->canPlay);

    Start(7, true);
    Open();
    // Saving the daily win through the popup is what turns the button to waiting; the button picks
    // it up at the next step.
    popup->SaveDataDaily();
    host.Step();
    EXPECT_EQ(Text(), "Come back the next day");
    EXPECT_FALSE(daily->canPlay);

    // The wait ends with the calendar day, not after 24 hours. The win was saved around 10:00 on
    // 15 May, and one second past 23:59:59 is enough to open the challenge again.
    engine::Clock::Set(engine::DateTime{2024, 5, 15, 23, 59, 59});
    host.Step();
    EXPECT_EQ(Text(), "Come back the next day") << "the same day";
    engine::Clock::Advance(1);
    host.Step();
    EXPECT_EQ(Text(), "Join and get reward") << "the next day";
}

// An anchor stored under a clock set ahead does not keep the challenge closed past a day of skew,
// at a start or once running (the clock set back): it is logged once, re-armed and playable.
TEST_F(DailyChallengeTest, AnAnchorLaterThanNowIsLoggedAndTheChallengeIsDue) {
    struct Case {
        const char* what;
        // Days from today to the anchor at the start; 0 for today's anchor and the clock set a year back once running.
        int aheadAtStart;
        const char* anchorLogged;
    };
    for (const Case& c : {Case{"at a start", 365, "2025-5-14"}, Case{"once running", 0, "2024-5-14"}}) {
        SCOPED_TRACE(c.what);
        engine::Clock::Set(kToday);
        StoreReturningPlayer(8, -c.aheadAtStart, 3);
        host.ClearLog();
        AddButton();
        if (c.aheadAtStart == 0) {
            ASSERT_EQ(Text(), "Come back the next day");
            engine::Clock::Set(kToday.AddSeconds(-365 * kDay));
        }
        host.Step(3);
        EXPECT_EQ(Text(), "Join and get reward");
        EXPECT_TRUE(daily->canPlay);
        const std::string warning = std::string("GameManager: 'Data' daily challenge date ") + c.anchorLogged +
                                    " is later than now; the daily challenge is due";
        EXPECT_EQ(std::count(host.Lines().begin(), host.Lines().end(), warning), 1);
        EXPECT_TRUE(Stored().newLevelDailyChallenge) << "re-armed";
        engine::Destroy(daily->gameObject);
    }
}

TEST_F(DailyChallengeTest, TheRewardedCardStartsTheChallengeOnlyWhenWatched) {
    struct Case {
        const char* what;
        bool available;
        bool earned;
        bool played;
    };
    const std::vector<Case> cases = {{"watched", true, true, true}, {"closed early", true, false, false}, {"unavailable", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRewarded rewarded;
        rewarded.available = c.available;
        ads->RewardedVideoAdController = &rewarded;
        // lastLevel 6 is past the unlock, and an anchor one day old is not re-armed at start, so
        // the button is playable without re-arming.
        StoreReturningPlayer(6, 1);
        // The watched case leaves the session in challenge mode on the game screen, so mode and
        // screen are set back for each case.
        session->SetDailyChallengeMode(false);
        screens->Show("menu");
        AddButton();
        ASSERT_TRUE(daily->canPlay);
        // Created inside the loop and after the button's start, so the count covers this case's
        // tap alone.
        analytics_test::AnalyticsRecorder events;
        daily->OnDailyGameButtonClicked();
        // The tap is reported in all three cases, even when there is no video to show.
        EXPECT_EQ(Count(events.Names(), "btn_daily_button"), 1);
        EXPECT_EQ(rewarded.shows, c.available ? 1 : 0);
        if (c.available) {
            EXPECT_EQ(rewarded.shownPlacement, DailyChallenge::RewardedAdsId);
            host.Step(3);
            EXPECT_EQ(screens->CurrentScreenId(), "menu") << "the challenge waits for the card";
            rewarded.Deliver(c.earned);
        }
        host.Step(3);
        EXPECT_EQ(session->DailyChallengeMode(), c.played);
        EXPECT_EQ(screens->CurrentScreenId(), c.played ? "game" : "menu");
        // The scripted video is local to this loop pass, so the advert service must let go of it
        // before it is destroyed.
        ads->RewardedVideoAdController = nullptr;
        engine::Destroy(daily->gameObject);
    }
}

TEST_F(DailyChallengeTest, WithAchievementsOffTheTextKeepsItsAuthoredValueAndTheButtonDoesNothing) {
    // Switched off before the button is added, so the component already starts without
    // achievements.
    DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
    ScriptedRewarded rewarded;
    ads->RewardedVideoAdController = &rewarded;
    // Re-armed at start, so playable but for the switch.
    StoreReturningPlayer(8, 4);
    AddButton();
    host.Advance(1.0);
    EXPECT_EQ(Text(), kAuthored);
    daily->OnDailyGameButtonClicked();
    host.Step(3);
    EXPECT_EQ(rewarded.shows, 0);
    // Unlike a tap without an available video, a tap with the switch off is not even reported.
    EXPECT_EQ(Count(Events(), "btn_daily_button"), 0);
    EXPECT_FALSE(session->DailyChallengeMode());
    ads->RewardedVideoAdController = nullptr;
}

}  // namespace
