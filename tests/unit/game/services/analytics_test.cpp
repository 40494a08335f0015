// The analytics path: the catalogue's events, the manager, the two drivers and their services.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "game/screens/AchievementData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ApplicationAnalyticsInitializer.h"
#include "game/services/CloudServicesController.h"
#include "game/services/MonitoringActions.h"
#include "game/services/SecondaryAnalyticsController.h"
#include "platform/PlatformConfig.h"
#include "platform/PrimaryAnalytics.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/services/AnalyticsRecorder.h"
#include "unit/game/services/StartUpServices.h"

namespace {

using Type = AnalyticsEvent::Type;

// The reports run in table order through the global manager, and event i is then compared with row
// i. A new report belongs in the table with its type, its secondary flag and its parameters as
// text.
TEST(AnalyticsCatalogueTest, EveryReportBuildsItsEvent) {
    AchievementData reward;
    // The field holds the type as a number while the event carries its name, so the USE_SHUFFLE
    // row checks the conversion as well.
    reward.achievementsType = static_cast<int>(AchievementsType::USE_SHUFFLE);
    reward.goldReward = 25;
    struct Case {
        std::function<void()> report;
        Type type;
        const char* event;
        bool secondary;
        AnalyticsEvent::ParameterList parameters;  // empty: none
    };
    // The rows hold functions and send nothing yet; those that need arguments are wrapped in
    // lambdas, and the one for the achievement reads reward when it is called. EventLevelPassed(9)
    // has a fixed id and gives the level as a parameter, while EventLevelPassedX5(4) puts the
    // number into the id and has no parameters. Switches travel as the texts True and False.
    const std::vector<Case> cases{
        {MonitoringActions::ScreenSplash, Type::SCREEN, "scr_splash", true, {}},
        {MonitoringActions::ScreenMainMenu, Type::SCREEN, "scr_home", true, {}},
        {MonitoringActions::ScreenLevels, Type::SCREEN, "scr_levels", true, {}},
        {[] { MonitoringActions::ScreenGame(7); }, Type::SCREEN, "scr_gameplay", true, {{"level", "7"}}},
        {MonitoringActions::ScreenAchievements, Type::SCREEN, "scr_achievements", true, {}},
        {MonitoringActions::ScreenClaimAchievement, Type::SCREEN, "scr_claim_achievement", true, {}},
        {MonitoringActions::ScreenShop, Type::SCREEN, "scr_shop", true, {}},
        {MonitoringActions::EventWinRound, Type::SCREEN, "scr_win", true, {}},
        {MonitoringActions::EventDailyGift, Type::SCREEN, "scr_daily_gift", true, {}},
        {MonitoringActions::EventGetCoins, Type::SCREEN, "scr_get_coins", true, {}},
        {MonitoringActions::EventButtonHomePressed, Type::ACTION, "btn_home_play", true, {}},
        {MonitoringActions::EventButtonSettingsPressed, Type::ACTION, "btn_setting_opened", false, {}},
        {MonitoringActions::EventGoldPanelPressed, Type::ACTION, "btn_gold_panel", false, {}},
        {[] { MonitoringActions::EventDailyButtonPressed(true); }, Type::ACTION, "btn_daily_button", false, {{"canPay", "True"}}},
        {MonitoringActions::EventContinueAfterWin, Type::ACTION, "btn_win_continue", false, {}},
        {MonitoringActions::EventTakeDailyGift, Type::ACTION, "btn_take_daily_gift", false, {}},
        {MonitoringActions::EventTakeX2DailyGift, Type::ACTION, "btn_take_x2_daily_gift", true, {}},
        {[] { MonitoringActions::EventChooseLevel(12); }, Type::ACTION, "btn_choose_level", true, {{"level", "12"}}},
        {[&reward] { MonitoringActions::EventTakeAchievementReward(reward); }, Type::ACTION, "btn_take_achievement_reward", true,
         {{"achievementType", "USE_SHUFFLE"}, {"goldReward", "25"}}},
        {MonitoringActions::EventBtnRate, Type::ACTION, "btn_rate", true, {}},
        {[] { MonitoringActions::EventClickSound(true); }, Type::ACTION, "btn_sound", true, {{"switchOn", "True"}}},
        {[] { MonitoringActions::EventClickMusic(false); }, Type::ACTION, "btn_music", true, {{"switchOn", "False"}}},
        {[] { MonitoringActions::EventBoosterWordHintTilePressed(true); }, Type::ACTION, "action_booster_search_used", false,
         {{"hasBooster", "True"}}},
        {[] { MonitoringActions::EventBoosterShuffle(false); }, Type::ACTION, "action_booster_shuffle_used", false,
         {{"hasBooster", "False"}}},
        {[] { MonitoringActions::EventBoosterFullWordOnLayer(true); }, Type::ACTION, "action_booster_solve_used", false,
         {{"hasBooster", "True"}}},
        {[] { MonitoringActions::EventLevelPassed(9); }, Type::EVENT, "action_level_passed", true, {{"level", "9"}}},
        {[] { MonitoringActions::EventLevelPassedX5(4); }, Type::EVENT, "action_level_passed_4", true, {}},
        {[] { MonitoringActions::EventLevelPassedX5(100); }, Type::EVENT, "action_level_passed_100", true, {}},
        {[] { MonitoringActions::EventLevel1WordComplete(3); }, Type::EVENT, "action_level_1_word_complete_3", true, {}},
        {MonitoringActions::IsInterShow, Type::EVENT, "action_is_inter_show", true, {}},
        {MonitoringActions::IsRewardShow, Type::EVENT, "action_is_rewarded_show", true, {}},
        {MonitoringActions::EventShopPurchase, Type::EVENT, "action_buy_coins_success", true, {}},
        {MonitoringActions::EventShopPurchaseFailure, Type::EVENT, "action_shop_purchase_failure", true, {}},
    };
    analytics_test::AnalyticsRecorder recorder;
    for (const Case& c : cases) c.report();

    const std::vector<AnalyticsEvent>& events = recorder.Events();
    // The loop indexes events by row, so a lost or doubled report has to stop the test here.
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const AnalyticsEvent& event = events[i];
        SCOPED_TRACE(c.event);
        EXPECT_EQ(event.EventID(), c.event);
        EXPECT_EQ(event.EventType(), c.type);
        EXPECT_EQ(event.isForSecondary, c.secondary);
        // An event without parameters must hold no list at all, not an empty one; value_or below
        // then lets both kinds of row use one comparison.
        EXPECT_EQ(event.Parameters().has_value(), !c.parameters.empty());
        EXPECT_EQ(event.Parameters().value_or(AnalyticsEvent::ParameterList{}), c.parameters) << "parameters in their order";
    }
}

TEST(AnalyticsManagerTest, ReplacingTheAnalyticsDiscardsTheOldDrivers) {
    analytics_test::AnalyticsRecorder first;
    MonitoringActions::ScreenShop();
    // The second recorder replaces the first one's driver, but the first event list belongs to its
    // recorder and stays readable.
    analytics_test::AnalyticsRecorder second;
    MonitoringActions::ScreenLevels();
    EXPECT_EQ(first.Names(), std::vector<std::string>{"scr_shop"}) << "the replaced drivers get nothing more";
    EXPECT_EQ(second.Names(), std::vector<std::string>{"scr_levels"});
    // With no analytics installed a report must be harmless: the second list still holds its
    // single event.
    AnalyticsManager::GetInstance().Init(nullptr);
    MonitoringActions::ScreenLevels();
    EXPECT_EQ(second.Names(), std::vector<std::string>{"scr_levels"}) << "without analytics reports are dropped";
}

// Both drivers over the local services, writing analytics.jsonl into a folder of their own.
class AnalyticsServicesTest : public ::testing::Test {
protected:
    // The services are pointed at this test's folder before the body runs; members are already
    // built by then, so the host exists before the reset.
    void SetUp() override { start_up::ResetServices(data_.Path().string()); }
    // Runs before the members are destroyed, so the services stop using the folder while data_
    // still exists.
    void TearDown() override { start_up::ResetServices(); }
    static void AddInitializer() { engine::GameObject::Create("Analytics")->AddComponent<ApplicationAnalyticsInitializer>(); }
    // The component starts within AddComponent, so the availability flag can be read on the next
    // line; the API key has to be configured before this call.
    static void StartSecondary() { engine::GameObject::Create("Secondary")->AddComponent<SecondaryAnalyticsController>(); }

    // "service event params" for each line of analytics.jsonl, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // A file that was not written yet cannot be opened, and the loop then gives an empty list.
        std::ifstream in(data_.Path() / "analytics.jsonl");
        for (std::string text; std::getline(in, text);) {
            const auto line = engine::JsonRecord::ParseDocument(text);
            // Lines without an event, such as user properties, share the file and are passed over,
            // as is text that does not parse.
            if (!line || !line->contains("event")) continue;
            // For example, a report without parameters becomes "primary scr_shop {}".
            lines.push_back((*line)["service"].get<std::string>() + " " + (*line)["event"].get<std::string>() + " " +
                            (*line)["params"].dump());
        }
        return lines;
    }

    io_test::TempDir data_;
    testing_support::TestHost host;
};

TEST_F(AnalyticsServicesTest, AnEventNotMarkedForTheSecondaryReachesOnlyThePrimary) {
    // Set by hand in place of the cloud start-up; the primary driver writes nothing until this
    // flag is true.
    CloudServicesController::IsCloudServicesAvailable = true;
    StartSecondary();
    ASSERT_TRUE(SecondaryAnalyticsController::IsSecondaryAnalyticsAvailable);
    AddInitializer();
    // The settings press is not marked for the secondary and gives one line; the sound press is
    // marked and gives two, the primary's first.
    MonitoringActions::EventButtonSettingsPressed();
    MonitoringActions::EventClickSound(true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "primary btn_setting_opened {}",
                           R"(primary btn_sound {"switchOn":"True"})",
                           R"(secondary btn_sound {"switchOn":"True"})",
                       }));
}

TEST_F(AnalyticsServicesTest, ParametersReachBothServicesInTheirOrder) {
    CloudServicesController::IsCloudServicesAvailable = true;
    StartSecondary();
    AddInitializer();
    AchievementData reward;
    reward.achievementsType = static_cast<int>(AchievementsType::WIN_GAME);
    // Gold is a number here and a text in the event: 50 arrives as "50".
    reward.goldReward = 50;
    MonitoringActions::EventTakeAchievementReward(reward);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"(primary btn_take_achievement_reward {"achievementType":"WIN_GAME","goldReward":"50"})",
                           R"(secondary btn_take_achievement_reward {"achievementType":"WIN_GAME","goldReward":"50"})",
                       }));
}

TEST_F(AnalyticsServicesTest, EventsBeforeTheInitializerOrWhileAServiceIsUnavailableAreDropped) {
    // The shop report finds no drivers and is lost. The levels report finds both, but the cloud
    // flag is still off, so just the secondary writes it. The home report, sent once the flag is
    // on, reaches both, which makes three lines.
    StartSecondary();
    MonitoringActions::ScreenShop();  // no analytics yet
    AddInitializer();
    MonitoringActions::ScreenLevels();  // the cloud services are not resolved yet
    CloudServicesController::IsCloudServicesAvailable = true;
    MonitoringActions::ScreenMainMenu();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "secondary scr_levels {}",
                           "primary scr_home {}",
                           "secondary scr_home {}",
                       }))
        << "nothing is kept for later";
}

TEST_F(AnalyticsServicesTest, TheSecondaryDriverWaitsForItsService) {
    CloudServicesController::IsCloudServicesAvailable = true;
    AddInitializer();
    MonitoringActions::ScreenShop();
    // The key has to be replaced before the component starts, since it is checked there. The
    // refused key leaves the flag off, so scr_levels, though marked for the secondary, is written
    // by the primary alone.
    platform::PlatformConfig::Current().secondaryApiKey = "not a key";
    StartSecondary();
    EXPECT_FALSE(SecondaryAnalyticsController::IsSecondaryAnalyticsAvailable);
    EXPECT_TRUE(host.Logged("the secondary analytics could not start"));
    MonitoringActions::ScreenLevels();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"primary scr_shop {}", "primary scr_levels {}"}));
}

TEST_F(AnalyticsServicesTest, ThePrimaryDriverSwitchesTheServicesCollectionOnWithItsFirstEvent) {
    CloudServicesController::IsCloudServicesAvailable = true;
    // Collection is still off here, so this event leaves no line. The driver's scr_shop turns it
    // on, and direct_after, sent past the driver, is then written.
    platform::PrimaryAnalytics::LogEvent("direct_before");
    AddInitializer();
    MonitoringActions::ScreenShop();
    platform::PrimaryAnalytics::LogEvent("direct_after");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"primary scr_shop {}", "primary direct_after {}"}));
}

TEST_F(AnalyticsServicesTest, ASecondInitializerReplacesTheFirstsDrivers) {
    CloudServicesController::IsCloudServicesAvailable = true;
    AddInitializer();
    // If drivers added up, the report would give two primary lines. The secondary was not started
    // and adds none.
    AddInitializer();
    MonitoringActions::ScreenShop();
    EXPECT_EQ(Lines(), std::vector<std::string>{"primary scr_shop {}"}) << "sent once, by the new drivers";
}

}  // namespace
