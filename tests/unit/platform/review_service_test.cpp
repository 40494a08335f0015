/*
 * Drives the in-app review flow from the request for information through the launch and the sheet
 * to the stored rating, one frame at a time. The helpers each drain the frames their step needs,
 * and the tests poll the shared request and launch objects for the outcome. A counting presenter
 * stands for the user interface, so a test can tell a sheet that was shown from a launch that
 * ended without one. Sheet, presenter and rating are reached through static calls, so the fixture
 * installs its presenter in SetUp and takes it out in TearDown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ReviewService.h"
#include "unit/platform/PlatformTestSupport.h"

namespace {

using platform::ReviewService;
using platform_test::Frame;

// The review service as the game meets it: information and launches settle on a later frame, the
// sheet waits for the player, and each information serves one launch.
class ReviewServiceTest : public platform_test::PlatformTest {
protected:
    void SetUp() override {
        // The base sets the clock and resets the services, so the offset and the presenter are put
        // on top of that clean start.
        PlatformTest::SetUp();
        // Local time an hour ahead of UTC.
        engine::Clock::SetUtcOffset(60 * 60);
        ReviewService::SetPresenter([this] { ++shown; });
    }
    void TearDown() override {
        // The presenter holds a pointer to this fixture and must not outlive it.
        ReviewService::SetPresenter(nullptr);
        PlatformTest::TearDown();
    }
    // Information from a request that succeeds.
    ReviewService::ReviewInfo Info() {
        // A function that returns a value cannot use ASSERT_TRUE, so a failed request is recorded
        // and default information is handed on instead of reading an empty optional.
        const auto request = service.RequestReviewFlow();
        Frame();
        EXPECT_TRUE(request->info.has_value());
        return request->info.value_or(ReviewService::ReviewInfo{});
    }
    // A launch whose sheet is up.
    std::shared_ptr<const ReviewService::FlowLaunch> Launched() {
        // Info drains one frame for the request; the frame after it is the launch's own.
        const auto launch = service.LaunchReviewFlow(Info());
        Frame();
        EXPECT_TRUE(ReviewService::SheetShowing());
        return launch;
    }
    bool RatingFileExists() const { return std::filesystem::exists(data_.Path() / ReviewService::kRatingFile); }

    ReviewService service;
    int shown = 0;
};

TEST_F(ReviewServiceTest, ARequestGivesInformationOnALaterFrameOrTheErrorWhenTheStoreIsMissing) {
    const auto request = service.RequestReviewFlow();
    EXPECT_FALSE(request->done);
    Frame();
    EXPECT_TRUE(request->done);
    EXPECT_TRUE(request->info.has_value());
    EXPECT_EQ(request->error, "");

    // The setting takes effect on the next request, without a restart.
    Config().reviewRequestFails = true;
    const auto failed = service.RequestReviewFlow();
    Frame();
    EXPECT_TRUE(failed->done);
    EXPECT_FALSE(failed->info.has_value());
    EXPECT_EQ(failed->error, ReviewService::kPlayStoreNotFound);
}

TEST_F(ReviewServiceTest, ARatingIsKeptInTheDataFolderAndFinishesTheLaunchOnALaterFrame) {
    const auto launch = service.LaunchReviewFlow(Info());
    EXPECT_EQ(shown, 0);
    Frame();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ReviewService::SheetShowing());
    Frame();
    EXPECT_FALSE(launch->done) << "the sheet waits for the player";

    // Stars run from 1 to kMaxStars. The values just outside are ignored: the sheet stays up and
    // nothing is written.
    ReviewService::Rate(0);
    ReviewService::Rate(ReviewService::kMaxStars + 1);
    EXPECT_TRUE(ReviewService::SheetShowing()) << "no such number of stars";
    EXPECT_FALSE(RatingFileExists());

    ReviewService::Rate(4);
    EXPECT_FALSE(ReviewService::SheetShowing());
    // The sheet closes at once, but the launch ends only with the next frame.
    EXPECT_FALSE(launch->done);
    Frame();
    EXPECT_TRUE(launch->done);
    EXPECT_EQ(launch->error, "");
    EXPECT_EQ(ReviewService::StoredRating(), 4);
    // The clock reads 10:00 local time, an hour ahead of UTC, so 09:00 is stored.
    EXPECT_EQ(FileLines(ReviewService::kRatingFile), std::vector<std::string>{R"({"stars":4,"time":"2024-05-14T09:00:00"})"})
        << "the time in UTC";
}

TEST_F(ReviewServiceTest, NotNowFinishesTheLaunchWithoutARating) {
    const auto launch = Launched();
    ReviewService::Dismiss();
    Frame();
    EXPECT_TRUE(launch->done);
    EXPECT_EQ(launch->error, "");
    EXPECT_FALSE(RatingFileExists());
    EXPECT_EQ(ReviewService::StoredRating(), std::nullopt);
    ReviewService::Rate(5);
    EXPECT_FALSE(RatingFileExists()) << "no sheet is up";
}

TEST_F(ReviewServiceTest, InformationServesOneLaunchAndAFailingLaunchShowsNothing) {
    const ReviewService::ReviewInfo info = Info();
    const auto first = service.LaunchReviewFlow(info);
    Frame();
    ReviewService::Dismiss();
    // Started with information already spent, this launch ends with an error and no sheet.
    const auto again = service.LaunchReviewFlow(info);
    platform_test::Settle();
    EXPECT_TRUE(first->done);
    EXPECT_TRUE(again->done);
    EXPECT_EQ(again->error, ReviewService::kInfoUsed);
    // Information that was never given out gets the same error as information already used.
    const auto never = service.LaunchReviewFlow(ReviewService::ReviewInfo{99});
    platform_test::Settle();
    EXPECT_EQ(never->error, ReviewService::kInfoUsed) << "information the service never gave";

    Config().reviewLaunchFails = true;
    const auto failed = service.LaunchReviewFlow(Info());
    platform_test::Settle();
    EXPECT_TRUE(failed->done);
    EXPECT_EQ(failed->error, ReviewService::kLaunchFailed);
    // The one sheet is that of the first launch; the two refused launches and the failing one
    // never reached the presenter.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(ReviewService::SheetShowing());
}

TEST_F(ReviewServiceTest, WithoutASheetToShowOrWithOneUpALaunchEndsWithNothingShown) {
    const auto up = Launched();
    // Its information is fresh, so it is the sheet already up that ends this launch. The error
    // stays empty, so the caller cannot tell it from a launch the player finished.
    const auto second = service.LaunchReviewFlow(Info());
    platform_test::Settle();
    EXPECT_TRUE(second->done);
    EXPECT_EQ(second->error, "");
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(up->done);

    ReviewService::Dismiss();
    // With no presenter there is no player to wait for, so the launch ends by itself.
    ReviewService::SetPresenter(nullptr);
    const auto unseen = service.LaunchReviewFlow(Info());
    platform_test::Settle();
    EXPECT_TRUE(unseen->done);
    EXPECT_FALSE(ReviewService::SheetShowing());
}

TEST_F(ReviewServiceTest, AnUnreadableRatingFileReadsAsNoRating) {
    // Wrong types, a fraction and numbers out of range all count as no rating. 4294967297 is 2^32
    // + 1 and -4294967292 is 4 - 2^32: cut to 32 bits they would pass as 1 and 4 stars.
    for (const char* text : {"", "{", R"({"stars":"4"})", R"({"stars":9})", R"({"stars":0})", "[4]", R"({"stars":4294967297})",
                             R"({"stars":-4294967292})", R"({"stars":4.0})"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before it is read.
        std::ofstream(data_.Path() / ReviewService::kRatingFile) << text;
        EXPECT_EQ(ReviewService::StoredRating(), std::nullopt);
    }
}

TEST_F(ReviewServiceTest, AResetDropsWhatWasQueued) {
    const auto request = service.RequestReviewFlow();
    Restart();
    platform_test::Settle();
    // The caller's request object outlives the reset but is never completed.
    EXPECT_FALSE(request->done);
    EXPECT_FALSE(ReviewService::SheetShowing());
}

}  // namespace
