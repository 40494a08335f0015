/*
 * Checks when a win leads to the rating sheet, with the clock held at a fixed UTC time and a
 * presenter that counts the sheets. ShowRateUs() waits, decides by the days since the stored
 * launch time, requests the review information, and on a suitable Android device stores the time
 * and launches the sheet. The stored time links one prompt to the next, so the tests set it before
 * the win and read it afterwards. The information is kept on the controller until the launch ends,
 * by a rating, a dismissal or an error.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/services/ReviewController.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"
#include "platform/ReviewService.h"
#include "support/TestHost.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using DataModel::UserDataStorage;
using platform::ReviewService;

constexpr long long kDay = 24 * 60 * 60;
// Now, in UTC; the local zone is nine hours ahead.
const engine::DateTime kUtcNow{2024, 5, 14, 10, 0, 0};
constexpr long long kLocalOffset = 9 * 60 * 60;

std::string FileTimeText(const engine::DateTime& utc) { return std::to_string(utc.ToFileTime()); }
// A negative count gives a time ahead of the clock. Half a day becomes -0.5 * 86400 = -43200
// seconds, and fractions of a second are cut off.
std::string DaysAgo(double days) { return FileTimeText(kUtcNow.AddSeconds(static_cast<long long>(-days * kDay))); }

// A device standing in for an Android phone at the given API level; none: a desktop run.
engine::EngineConfig Device(std::optional<int> apiLevel) {
    engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
    // Without a level the default configuration stays as it is, which is the desktop run.
    if (apiLevel) {
        config.device = *engine::DeviceProfile::Find("phone");
        config.device->apiLevel = *apiLevel;
    }
    return config;
}

// The review prompt after a qualifying win, on the preference store of a folder of its own, with
// a rating sheet that counts how often it is shown.
class ReviewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetUtcOffset(kLocalOffset);
        engine::Clock::SetUtc(kUtcNow);
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
        // The presenter captures this fixture, so TearDown() takes it away before the fixture is
        // destroyed.
        ReviewService::SetPresenter([this] { ++sheetsShown; });
    }
    void TearDown() override {
        ReviewService::SetPresenter(nullptr);
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
        engine::Prefs::Close();
        engine::Clock::UseSystem();
    }
    static Review::ReviewController* AddController(testing_support::TestHost& host) {
        auto* review = engine::GameObject::Create("Review")->AddComponent<Review::ReviewController>();
        // One frame for the new component to start before a test calls it. The returned pointer is
        // good only as long as the host's scene keeps the object.
        host.Step();
        return review;
    }

    io_test::TempDir data_;
    int sheetsShown = 0;
};

TEST_F(ReviewControllerTest, AQualifyingWinAsksWhenTheLastLaunchIsRecentOrOldAndOnlyOnAndroidFromApi21) {
    struct Case {
        const char* name;
        std::string stored;
        std::optional<int> apiLevel;
        bool requestFails;
        // Asking and launching are separate steps: a desktop run or an old Android still requests
        // the information but stops before the sheet.
        bool asks;      // the information is requested
        bool launches;  // the sheet is shown and the time stored
    };
    // The prompt comes up to and including one day after the last launch and again from seven days
    // on; three and six days fall in the gap. An empty, unreadable, negative or future time counts
    // as zero days and so asks.
    const Case cases[] = {
        {"first win ever", "", 30, false, true, true},
        {"half a day after a launch", DaysAgo(0.5), 30, false, true, true},
        {"a day after a launch", DaysAgo(1.0), 30, false, true, true},
        {"three days after a launch", DaysAgo(3.0), 30, false, false, false},
        {"six days after a launch", DaysAgo(6.0), 30, false, false, false},
        {"seven days after a launch", DaysAgo(7.0), 30, false, true, true},
        {"the information request fails", "", 30, true, true, false},
        {"a desktop run", "", std::nullopt, false, true, false},
        {"Android below API 21", "", 20, false, true, false},
        {"Android at API 21", DaysAgo(7.0), 21, false, true, true},
        {"an unreadable stored time, taken as never", "yesterday", 30, false, true, true},
        {"a negative stored time, taken as never", "-5", 30, false, true, true},
        {"a launch ahead of the clock, which was moved back", DaysAgo(-2.0), 30, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PlatformConfig::Current().reviewRequestFails = c.requestFails;
        UserDataStorage::SetLastRateUsShowed(c.stored);
        sheetsShown = 0;
        {
            // A host for each case, because the checks below read its log: a version line left
            // from the case before would fail the check that nothing happens during the wait.
            testing_support::TestHost host(Device(c.apiLevel));
            Review::ReviewController* review = AddController(host);
            review->ShowRateUs();
            host.Advance(Review::ReviewController::kRequestDelay - 0.1);
            EXPECT_FALSE(host.Logged("Android OS Version")) << "nothing before the wait of 3 s";
            // Together with the step above this ends 0.2 s past the delay, enough for the request
            // and the launch to run.
            host.Advance(0.3);
            EXPECT_EQ(host.Logged("RequestReviewInfo errorPlayStoreNotFound"), c.asks && c.requestFails);
            EXPECT_EQ(host.Logged("Android OS Version: " + std::to_string(c.apiLevel.value_or(0))), c.asks && c.apiLevel.has_value());
            EXPECT_EQ(sheetsShown, c.launches ? 1 : 0);
            // The stored time equals the fixed start time although the host has advanced by about
            // three seconds: the host's frames do not move the UTC clock. Without a launch the
            // earlier text stays untouched.
            EXPECT_EQ(UserDataStorage::LastRateUsShowed(), c.launches ? FileTimeText(kUtcNow) : c.stored);
            // Where the request succeeds but the device is not suitable, the information stays on
            // the controller, since no launch comes to clear it.
            EXPECT_EQ(review->playReviewInfo.has_value(), c.launches || (c.asks && !c.requestFails)) << "held until a launch";
            // The sheet stays open until the player acts. Dismissing it ends the launch, and the
            // next frames clear the information.
            ReviewService::Dismiss();
            host.Step(2);
            if (c.launches) {
                EXPECT_FALSE(review->playReviewInfo.has_value()) << "cleared after the launch";
            }
            EXPECT_TRUE(host.Errors().empty());
        }
        testing_support::ResetAllServices();
    }
}

// The local zone is nine hours off on purpose: measuring local now against a stored UTC time would
// give 3.375 days instead of 3.
TEST_F(ReviewControllerTest, DaysAreCountedBetweenUtcTimesWhateverTheLocalZone) {
    testing_support::TestHost host(Device(30));
    Review::ReviewController* review = AddController(host);
    EXPECT_DOUBLE_EQ(review->GetDaysLastCheck(), 0.0) << "never launched";
    UserDataStorage::SetLastRateUsShowed(DaysAgo(3.0));
    EXPECT_DOUBLE_EQ(review->GetDaysLastCheck(), 3.0);
    UserDataStorage::SetLastRateUsShowed(FileTimeText(kUtcNow.AddSeconds(-kDay / 4)));
    EXPECT_DOUBLE_EQ(review->GetDaysLastCheck(), 0.25);
    UserDataStorage::SetLastRateUsShowed(DaysAgo(-1.0));
    EXPECT_DOUBLE_EQ(review->GetDaysLastCheck(), 0.0) << "a launch ahead of now counts as just launched";
    // The leading digits alone would read as a number, so this shows that the whole text must be
    // numeric. The result is 0 days, with a line in the log.
    UserDataStorage::SetLastRateUsShowed("13353984x");
    EXPECT_DOUBLE_EQ(review->GetDaysLastCheck(), 0.0);
    EXPECT_TRUE(host.Logged("ReviewController: unreadable time of the last review prompt '13353984x'"));
}

TEST_F(ReviewControllerTest, AFailedLaunchIsLoggedAfterTheTimeWasStored) {
    platform::PlatformConfig::Current().reviewLaunchFails = true;
    testing_support::TestHost host(Device(30));
    Review::ReviewController* review = AddController(host);
    review->ShowRateUs();
    host.Advance(Review::ReviewController::kRequestDelay + 0.2);
    EXPECT_TRUE(host.Logged(std::string("LaunchReviewFlow error") + ReviewService::kLaunchFailed));
    // The time is stored even though no sheet appeared, so a failed launch counts as a prompt when
    // the next win measures the days.
    EXPECT_EQ(UserDataStorage::LastRateUsShowed(), FileTimeText(kUtcNow));
    EXPECT_EQ(sheetsShown, 0);
    EXPECT_FALSE(review->playReviewInfo.has_value());
    EXPECT_TRUE(host.Errors().empty()) << "a service error is a warning";
}

TEST_F(ReviewControllerTest, ARatingFinishesTheLaunchAndTheNextQualifyingWinThatDayAsksAgain) {
    testing_support::TestHost host(Device(30));
    Review::ReviewController* review = AddController(host);
    review->ShowRateUs();
    host.Advance(Review::ReviewController::kRequestDelay + 0.2);
    ASSERT_EQ(sheetsShown, 1);
    EXPECT_TRUE(review->playReviewInfo.has_value()) << "the launch waits for the player";
    // Rating ends the wait just as dismissing does; the information is cleared within the next
    // frames.
    ReviewService::Rate(5);
    host.Step(2);
    EXPECT_FALSE(review->playReviewInfo.has_value());
    EXPECT_EQ(ReviewService::StoredRating(), std::nullopt) << "no data folder in this test";

    // Moves the UTC clock, which host.Advance() leaves alone. Half a day is within the first day,
    // so the second win asks again and stores the new time.
    engine::Clock::Advance(kDay / 2);
    review->ShowRateUs();
    host.Advance(Review::ReviewController::kRequestDelay + 0.2);
    EXPECT_EQ(sheetsShown, 2);
    EXPECT_EQ(UserDataStorage::LastRateUsShowed(), FileTimeText(kUtcNow.AddSeconds(kDay / 2)));
    EXPECT_FALSE(host.Logged("LaunchReviewFlow error")) << "fresh information for each launch";
}

}  // namespace
