/*
 * Decides whether enough time has passed since the last review prompt and, if so, runs the
 * platform's two-step review flow. ShowRateUs starts CheckRoutine, which waits, requests the
 * review information and passes it to LaunchReview. Both routines poll their request once per
 * frame and go through reviewManager, so Awake has to run first.
 */
#include "game/services/ReviewController.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/routine/Wait.h"
#include "game/services/AndroidNativeUtils.h"
#include "game/services/UserDataStorage.h"

namespace Review {

namespace {

constexpr double kFileTimeTicksPerDay = 24.0 * 60.0 * 60.0 * engine::DateTime::kTicksPerSecond;

}  // namespace

void ReviewController::Awake() { reviewManager = std::make_unique<platform::ReviewService>(); }

void ReviewController::ShowRateUs() {
    const double days = GetDaysLastCheck();
    // Half a day or exactly 1 day asks, 3 days or exactly 6 does not, 6.5 asks again. A missing
    // mark gives 0 and so asks.
    if (days <= kRecentDays || days > kStaleDays) StartRoutine(CheckRoutine());
}

double ReviewController::GetDaysLastCheck() const {
    const std::string stored = DataModel::UserDataStorage::LastRateUsShowed();
    if (stored.empty()) return 0.0;
    long long launched = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), launched);
    // The whole text must be one number: trailing characters would otherwise pass as a shorter,
    // wrong time.
    if (error != std::errc() || end != stored.data() + stored.size() || launched < 0) {
        engine::Log::Warning("ReviewController: unreadable time of the last review prompt '" + stored + "', taken as never");
        return 0.0;
    }
    const long long now = engine::Clock::UtcNow().ToFileTime();
    // A launch ahead of now counts as just launched.
    return std::max(0.0, static_cast<double>(now - std::min(launched, now)) / kFileTimeTicksPerDay);
}

engine::Routine ReviewController::CheckRoutine() {
    co_await engine::WaitForSeconds(kRequestDelay);
    const auto request = reviewManager->RequestReviewFlow();
    // Checked once per frame: GCC 12 breaks the frame of a coroutine that awaits a WaitUntil whose
    // lambda captures a shared_ptr.
    while (!request->done) co_await engine::NextFrame();
    if (request->info) {
        playReviewInfo = request->info;
    } else {
        engine::Log::Warning("RequestReviewInfo error" + request->error);
    }
    if (engine::Application::RunsOnAndroid() && Utility::AndroidNativeUtils::GetAndroidOSVersion() >= kMinApiLevel && playReviewInfo) {
        // Marked before the launch, so a launch that ends in an error also counts as the last
        // prompt.
        DataModel::UserDataStorage::SetLastRateUsShowed(std::to_string(engine::Clock::UtcNow().ToFileTime()));
        StartRoutine(LaunchReview(*playReviewInfo));
    }
    co_await engine::EndOfFrame();
}

engine::Routine ReviewController::LaunchReview(platform::ReviewService::ReviewInfo info) {
    const auto launch = reviewManager->LaunchReviewFlow(info);
    while (!launch->done) co_await engine::NextFrame();
    // Safe to clear here because info is the routine's own copy.
    playReviewInfo.reset();
    if (!launch->error.empty()) engine::Log::Warning("LaunchReviewFlow error" + launch->error);
}

}  // namespace Review
