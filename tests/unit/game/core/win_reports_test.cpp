/*
 * Wins games in the test scene and checks what follows: the analytics events for the passed level,
 * the request for a review, and the achievement counted when the win popup opens. A shared fixture
 * adds a review controller and an achievements screen to the scene, and two parameterised suites
 * run on it, one by level number and one by what happens between the win and the popup. Time moves
 * only through the host, so each delay is checked from just before or just after its end. The
 * fixture changes settings that outlive it and puts them back in TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/services/MonitoringActions.h"
#include "game/services/ReviewController.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"
#include "support/platform/ServiceReset.h"
#include "unit/game/screens/WinTestScene.h"

namespace {

// The review service refuses the information in these tests, so that each request leaves a line.
constexpr const char* kReviewAsked = "RequestReviewInfo errorPlayStoreNotFound";

// A report: the event and its level parameter, empty when it has none.
struct Report {
    // The suffixed milestone event has no level parameter, so its level stays empty and the two
    // events of one win remain distinguishable.
    std::string event;
    std::string level;
    bool operator==(const Report&) const = default;
};

// The win scene with the review prompt (optional) and the achievements screen counting the two
// win kinds, each on a ladder whose first step needs ten wins, so no claim dialog is queued.
class WinReportsTest : public win_test::WinTest {
protected:
    void SetUp() override {
        win_test::WinTest::SetUp();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        platform::PlatformConfig::Current().reviewRequestFails = true;
        // The batch stays open until SetUp returns, so the session's link to the review controller
        // and both achievement ladders are in place before it closes.
        engine::ActivationBatch batch;
        review = engine::GameObject::Create("Review", canvas)->AddComponent<Review::ReviewController>();
        session->_reviewController = review;
        achievements = engine::GameObject::Create("Achievements", canvas)->AddComponent<AchievementScreenObj>();
        // Each ladder gets two equal steps of ten wins. The cases win once, so the count read by
        // Wins stays on the first step.
        for (AchievementsType type : {AchievementsType::WIN_GAME, AchievementsType::WIN_DAILY_GAME}) {
            AchievementObject step;
            step.achievementsType = static_cast<int>(type);
            step.numRequestComplete = 10;
            step.level = 1;
            achievements->achievementGroups.push_back({type, AchievementsTypeName(type), 50, true, {step, step}});
        }
    }
    // The switches and services are not owned by the fixture, so a value left behind would reach
    // the next test. The scene itself is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
        platform::PlatformConfig::Current().reviewRequestFails = false;
        testing_support::ResetAllServices();
        win_test::WinTest::TearDown();
    }

    // The reports whose event names the passed level, in order.
    std::vector<Report> PassedReports() const {
        std::vector<Report> reports;
        for (const AnalyticsEvent& event : analytics.Events()) {
            // Calling rfind with position 0 tests for a prefix, so the plain event and its form
            // with a level suffix both get through.
            if (event.EventID().rfind(MonitoringActions::ActionLevelPassed, 0) != 0) continue;
            std::string level;
            // An event without parameters yields an empty list here, which leaves level as the
            // empty string.
            for (const auto& [name, value] : event.Parameters().value_or(AnalyticsEvent::ParameterList{})) {
                if (name == "level") level = value;
            }
            reports.push_back({event.EventID(), level});
        }
        return reports;
    }
    int Wins(AchievementsType type) { return achievements->GetCurrentAchievement(type)->achievementObject.numCurrentAchievement; }

    Review::ReviewController* review = nullptr;
    AchievementScreenObj* achievements = nullptr;
};

struct ReportCase {
    int lastLevel;
    bool milestone;
    bool prompt;
};

// The test framework needs a distinct name for each case of a suite, so a level may appear only
// once in the list of values.
std::string CaseName(const ::testing::TestParamInfo<ReportCase>& reportCase) {
    return "Level" + std::to_string(reportCase.param.lastLevel);
}

class LevelReports : public WinReportsTest, public ::testing::WithParamInterface<ReportCase> {};

// The event with the level as its parameter is expected at each level; a milestone adds a second
// one after it. For level 5 the list is the plain event with "5", then the event ending in "_5"
// with no level.
TEST_P(LevelReports, LevelPassedAlwaysMilestoneAndReviewPromptByTheLastLevel) {
    const ReportCase c = GetParam();
    Record().lastLevel = c.lastLevel;
    host.Step();
    session->WinGame();
    const std::string level = std::to_string(c.lastLevel);
    std::vector<Report> expected{{MonitoringActions::ActionLevelPassed, level}};
    if (c.milestone) expected.push_back({std::string(MonitoringActions::ActionLevelPassed) + "_" + level, ""});
    EXPECT_EQ(PassedReports(), expected);

    // The request is delayed, so the clock goes a tenth of a second past kRequestDelay before the
    // log is read. Reading it earlier would make the cases without a prompt pass for nothing.
    host.Advance(Review::ReviewController::kRequestDelay + 0.1);
    EXPECT_EQ(host.Logged(kReviewAsked), c.prompt);
    EXPECT_TRUE(host.Errors().empty());
}

// The review controller is optional to the win. With a null pointer the number of events stays the
// same, and no request or error may appear.
TEST_P(LevelReports, WithoutAReviewControllerTheReportsStillGoOut) {
    const ReportCase c = GetParam();
    session->_reviewController = nullptr;
    Record().lastLevel = c.lastLevel;
    host.Step();
    session->WinGame();
    EXPECT_EQ(PassedReports().size(), c.milestone ? 2u : 1u);
    host.Advance(Review::ReviewController::kRequestDelay + 0.1);
    EXPECT_FALSE(host.Logged(kReviewAsked));
    EXPECT_TRUE(host.Errors().empty());
}

// Below 5 every level is a milestone without a prompt; to 49 every fifth is both; from 50 every
// level prompts and every fiftieth is a milestone.
INSTANTIATE_TEST_SUITE_P(WinReports, LevelReports,
                         ::testing::Values(ReportCase{1, true, false}, ReportCase{3, true, false}, ReportCase{4, true, false},
                                           ReportCase{5, true, true}, ReportCase{7, false, false}, ReportCase{10, true, true},
                                           ReportCase{12, false, false}, ReportCase{49, false, false}, ReportCase{50, true, true},
                                           ReportCase{55, false, true}, ReportCase{60, false, true}, ReportCase{73, false, true},
                                           ReportCase{100, true, true}, ReportCase{120, false, true}),
                         CaseName);

// The popup and the count are separate expectations: with achievements switched off the popup
// still opens, but neither counter moves.
struct PopupCase {
    const char* name;
    bool daily;
    // The screen shown between the win and the popup's moment; null keeps the game screen.
    const char* leaveTo;
    bool achievementsOn;
    bool popup;
    int wins;
    int dailyWins;
};

class WinMoment : public WinReportsTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(WinMoment, OpensTheWinAndCountsItsAchievementOnlyOnTheGameScreen) {
    const PopupCase c = GetParam();
    DataModel::UserDataStorage::SetIsAchievementsAvailable(c.achievementsOn);
    Start(2, c.daily);
    session->WinGame();
    // Leaving happens after the win but before the popup's delay has run out, so this tests the
    // check made at the popup's moment and not the one at the win.
    if (c.leaveTo != nullptr) screens->Show(c.leaveTo, false, true);
    host.Advance(GameManager::kWinPopupDelay - 0.1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Wins(AchievementsType::WIN_GAME) + Wins(AchievementsType::WIN_DAILY_GAME), 0) << "counted with the popup";
    // The two advances bracket the delay: the first stops 0.1 seconds short of it, and this one
    // ends 0.1 seconds beyond it.
    host.Advance(0.2);
    EXPECT_EQ(Shown(), c.popup);
    EXPECT_EQ(Wins(AchievementsType::WIN_GAME), c.wins);
    EXPECT_EQ(Wins(AchievementsType::WIN_DAILY_GAME), c.dailyWins);
    // A further second would reveal a second report for the same win, since the counters must
    // still hold the values just checked.
    host.Advance(1.0);
    EXPECT_EQ(Wins(AchievementsType::WIN_GAME), c.wins) << "one report per win";
    EXPECT_EQ(Wins(AchievementsType::WIN_DAILY_GAME), c.dailyWins);
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(WinReports, WinMoment,
                         ::testing::Values(PopupCase{"Level", false, nullptr, true, true, 1, 0},
                                           PopupCase{"DailyChallenge", true, nullptr, true, true, 0, 1},
                                           PopupCase{"LevelLeftForTheMenu", false, "menu", true, false, 0, 0},
                                           PopupCase{"DailyChallengeLeftForTheMenu", true, "menu", true, false, 0, 0},
                                           PopupCase{"AchievementsSwitchedOff", false, nullptr, false, true, 0, 0}),
                         [](const ::testing::TestParamInfo<PopupCase>& popupCase) { return std::string(popupCase.param.name); });

}  // namespace
