// The app's start-up, headless: the cloud services, the splash, the start-up template and the
// hand-over to the game scene, stepped frame by frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "content/GameBoot.h"
#include "content/GameScene.h"
#include "content/SplashScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Camera.h"
#include "game/framework/ScreenObjManager.h"
#include "game/services/AdsShower.h"
#include "game/services/AppInitializer.h"
#include "game/services/ApplicationAnalyticsInitializer.h"
#include "game/services/CloudServicesController.h"
#include "game/services/GameConstants.h"
#include "game/services/GameNotificationsManager.h"
#include "game/services/PermissionChecker.h"
#include "game/services/PushNotificationsController.h"
#include "game/services/SecondaryAnalyticsController.h"
#include "game/services/SocialSdkController.h"
#include "game/services/Splash.h"
#include "platform/NotificationService.h"
#include "platform/PlatformConfig.h"
#include "platform/overlays/NotificationToast.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/services/StartUpServices.h"

namespace {

using testing_support::TestHost;

// Each test starts from reset services and empty preferences, because both are static and would
// carry state from one test into the next. A test changes the platform configuration first, then
// calls Boot, then steps the host until the state it waits for appears. What the services reported
// is read back from the data folder, and what the app logged from the host.
class StartUpScene : public ::testing::Test {
protected:
    void SetUp() override {
        start_up::ResetServices(data_.Path().string());
        engine::Prefs::DeleteAll();
    }
    void TearDown() override {
        // Members are destroyed only after TearDown returns, so the host and the data folder still
        // exist while the services and preferences are reset.
        start_up::ResetServices();
        engine::Prefs::DeleteAll();
    }

    void Boot() { GameBoot::Start(host.GetEngine()); }
    // An active scene carries the path it was loaded under as its name, so the two compare
    // directly.
    static bool SplashShown() { return engine::SceneManager::ActiveScene().Name() == SplashScene::kPath; }
    static bool GameLoaded() { return AutoPlayer::GameSceneLoaded(); }
    // False when the menu has not come up within StepUntil's default limit, so callers assert the
    // result before they look at the menu.
    bool WaitForMenu() { return host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }); }

    // The events of one service in analytics.jsonl, in order.
    std::vector<std::string> Events(const std::string& service) const {
        // Each line is parsed on its own; one that does not parse, belongs to the other service or
        // has no event is skipped. If the file does not exist, the first getline fails and the
        // list stays empty.
        std::vector<std::string> events;
        std::ifstream in(data_.Path() / "analytics.jsonl");
        for (std::string text; std::getline(in, text);) {
            const auto line = engine::JsonRecord::ParseDocument(text);
            if (line && line->value("service", "") == service && line->contains("event")) events.push_back((*line)["event"]);
        }
        return events;
    }
    bool LoggedSplashTime() const {
        // The whole line has to match, spelling and three spaces included: "Perfomance   12 ms"
        // counts, while "Perfomance   AfterSceneLoad" does not.
        const std::regex line("Perfomance   [0-9]+ ms");
        for (const std::string& text : host.Lines()) {
            if (std::regex_match(text, line)) return true;
        }
        return false;
    }

    // Declared before the host, so it is destroyed after it and the folder outlives the engine
    // that uses it.
    io_test::TempDir data_;
    TestHost host;
};

TEST_F(StartUpScene, TheSplashShowsFirstAndLeavesAsSoonAsTheFetchAttemptHasEnded) {
    Boot();
    ASSERT_TRUE(SplashShown());
    EXPECT_NE(engine::FindObjectOfType<Splash>(), nullptr);
    EXPECT_NE(engine::SceneManager::ActiveScene().Find("Canvas/Logo/Title"), nullptr) << "the logo is there from the first frame";
    ASSERT_TRUE(host.StepUntil([] { return CloudServicesController::appController.Initialized(); }, 30));
    // The scene change may fall in the same frame as the end of the fetch or in the next one. Both
    // are accepted here, and one more step must then complete it.
    EXPECT_TRUE(SplashShown() || GameLoaded());
    if (!GameLoaded()) host.Step();
    EXPECT_TRUE(GameLoaded()) << "within a frame of the fetch attempt's end";
    // Less than the full wait has passed, so it was the fetch that ended the splash and not its
    // timeout.
    EXPECT_LT(engine::Time::time, Splash::kWaitSeconds);
    EXPECT_TRUE(LoggedSplashTime());
    EXPECT_TRUE(host.Logged("Perfomance   AfterSceneLoad"));
}

TEST_F(StartUpScene, WithTheConfigurationFinishedBeforeTheSplashTheGameLoadsWithinAFrame) {
    CloudServicesController::InitializeCloudServices();
    // Pumps the main thread queue by hand, without a frame of the host, so the configuration is
    // finished before any splash exists. The limit of 100 passes keeps a start that never finishes
    // from hanging the test; the assert below reports it.
    for (int i = 0; i < 100 && !CloudServicesController::appController.Initialized(); ++i) engine::MainThreadQueue::RunPending();
    ASSERT_TRUE(CloudServicesController::appController.Initialized());
    // The scenes are registered and loaded directly instead of through Boot, as the cloud services
    // have already been started above.
    SplashScene::Register();
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(SplashScene::kPath);
    host.Step();
    EXPECT_TRUE(GameLoaded());
    EXPECT_TRUE(LoggedSplashTime());
}

TEST_F(StartUpScene, OfflineTheSplashLeavesAfterItsSecondAtTimeScaleOne) {
    platform::PlatformConfig::Current().servicesOffline = true;
    // At scale zero a wait counted in scaled time would never end, so the start-up has to set the
    // scale back to one itself.
    engine::Time::timeScale = 0.0f;
    Boot();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    // Stops two frames short of the wait, where the splash must still be up. The three further
    // frames allowed below reach about one frame past it, inside the bound of two that the time is
    // checked against.
    host.Advance(Splash::kWaitSeconds - 2 * TestHost::kDt);
    ASSERT_TRUE(SplashShown());
    ASSERT_TRUE(host.StepUntil([] { return GameLoaded(); }, 3));
    EXPECT_LT(engine::Time::time, Splash::kWaitSeconds + 2 * TestHost::kDt) << "one second plus at most a frame";
    EXPECT_TRUE(host.Logged("Could not resolve all cloud dependencies"));
}

TEST_F(StartUpScene, AFailedDependencyCheckDropsEveryPrimaryEvent) {
    // Set after SetUp and before Boot, so the start-up already finds the services offline.
    platform::PlatformConfig::Current().servicesOffline = true;
    Boot();
    ASSERT_TRUE(WaitForMenu());
    EXPECT_EQ(Events("primary"), std::vector<std::string>{});
    EXPECT_EQ(Events("secondary"), (std::vector<std::string>{"scr_splash", "scr_daily_gift", "scr_home"}))
        << "the secondary service runs on its own";
    EXPECT_EQ(Utility::GameConstants::SessionsCount(), 0) << "a run without the cloud services is not counted";
}

TEST_F(StartUpScene, ANewPlayersStartReportsTheSplashTheDailyGiftAndTheMenuToBothServices) {
    Boot();
    ASSERT_TRUE(WaitForMenu());
    // Comparing whole lists checks the order too, and that no event is reported twice. The emptied
    // preferences make this a new player, which is why the daily gift comes before the menu.
    EXPECT_EQ(Events("primary"), (std::vector<std::string>{"scr_splash", "scr_daily_gift", "scr_home"}));
    EXPECT_EQ(Events("secondary"), (std::vector<std::string>{"scr_splash", "scr_daily_gift", "scr_home"}));
    EXPECT_EQ(Utility::GameConstants::SessionsCount(), 1);
}

// Gives 0 for a type without an instance, which is how the test below shows that the splash has
// gone.
template <class T>
size_t Count() {
    return engine::FindObjectsOfType<T>(true).size();
}

TEST_F(StartUpScene, TheRunningGameHoldsExactlyOneOfEachServiceComponent) {
    Boot();
    ASSERT_TRUE(WaitForMenu());
    EXPECT_EQ(Count<AppInitializer>(), 1u);
    EXPECT_EQ(Count<PermissionChecker>(), 1u);
    EXPECT_EQ(Count<ApplicationAnalyticsInitializer>(), 1u);
    EXPECT_EQ(Count<SecondaryAnalyticsController>(), 1u);
    EXPECT_EQ(Count<SocialSdkController>(), 1u);
    EXPECT_EQ(Count<AdsShower>(), 1u);
    EXPECT_EQ(Count<PushNotificationsController>(), 1u);
    // An assert rather than an expectation, since the next line goes through the instance and its
    // manager.
    ASSERT_EQ(Count<Notifications::GameNotificationsManager>(), 1u);
    EXPECT_TRUE(PushNotificationsController::Instance()->manager->Initialized);
    EXPECT_EQ(Count<Splash>(), 0u) << "the splash scene is gone";
    EXPECT_NE(engine::SceneManager::PersistentScene().Find("AppInitializer"), nullptr) << "the copy survives the scene load";
    EXPECT_NE(AppInitializer::Instance(), nullptr);
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

TEST_F(StartUpScene, ANotificationDeliveredWhileTheGameRunsShowsAsAToast) {
    Boot();
    ASSERT_TRUE(WaitForMenu());
    platform::NotificationToast* toast = engine::FindObjectOfType<platform::NotificationToast>();
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(toast->panel->ActiveSelf());
    platform::NotificationService::Notification notification;
    notification.title = "Daily puzzle";
    notification.body = "A new word pack is waiting";
    // Due at the moment it is scheduled, so two frames are enough for the toast to come up.
    notification.fireTime = engine::Clock::NowPrecise();
    platform::NotificationService::Schedule(notification, PushNotificationsController::ChannelId, std::nullopt);
    EXPECT_FALSE(toast->panel->ActiveSelf()) << "delivered on a later frame";
    host.Step(2);
    ASSERT_TRUE(toast->panel->ActiveSelf());
    EXPECT_EQ(toast->titleText->text, "Daily puzzle");
    EXPECT_EQ(toast->bodyText->text, "A new word pack is waiting");
    // The extra 0.1 s keeps frame rounding from ending the wait just before the toast closes.
    host.Advance(toast->showSeconds + 0.1);
    EXPECT_FALSE(toast->panel->ActiveSelf());
}

// SDL gives touches as fractions of the window with y growing downwards, while the engine's screen
// points are pixels with y growing upwards. So both axes are divided by the screen size and y is
// flipped: a point 2 pixels up on a screen 1000 high becomes y = 0.998.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, engine::Vector2 screen) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = screen.x / static_cast<float>(engine::Screen::width);
    event.tfinger.y = 1.0f - screen.y / static_cast<float>(engine::Screen::height);
    return event;
}

TEST_F(StartUpScene, AfterStartUpASecondFingerGivesNoSecondTouch) {
    // Switched on beforehand, so finding it off after the start shows that the start-up itself
    // turned it off.
    engine::Input::SetMultiTouchEnabled(true);
    Boot();
    ASSERT_TRUE(WaitForMenu());
    EXPECT_FALSE(engine::Input::IsMultiTouchEnabled());
    const engine::Vector2 centre = AutoPlayer::Menu()->gameObject->Find("Play")->transform->GetWorldCenter();
    // The button's centre is in world units; the camera turns it into the screen pixels that
    // Finger expects.
    const engine::Vector2 play = engine::Camera::Main().WorldToScreenPoint({centre.x, centre.y, 0.0f}).XY();
    const engine::Vector2 corner{2.0f, 2.0f};
    // The first finger rests on the background; a second one taps the play button.
    engine::Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, corner));
    // Each touch event gets a frame of its own, so that a press and its release are not handled in
    // one step.
    host.Step();
    engine::Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 2, play));
    host.Step();
    engine::Input::HandleSdlEvent(Finger(SDL_FINGERUP, 2, play));
    // Leaves a few frames for a screen change to happen, so a press that did get through would be
    // seen by the check at the end.
    host.Step(3);
    engine::Input::HandleSdlEvent(Finger(SDL_FINGERUP, 1, corner));
    host.Step(3);
    EXPECT_EQ(ScreenObjManager::Instance()->CurrentScreenId(), MenuScreenObj::kId) << "the second finger pressed nothing";
}

}  // namespace
