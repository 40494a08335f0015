#include "game/services/ReviewController.h"

#include <charconv>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/routine/Wait.h"
#include "game/services/UserDataStorage.h"

namespace Review {

namespace {

// A Windows file time counts 100-nanosecond intervals from 1601-01-01; the engine's clock counts
// seconds from 1970-01-01 on the same calendar.
constexpr long long kFileTimeTicksPerSecond = 10'000'000;
constexpr long long kFileTimeSecondsTo1970 = 11'644'473'600;
constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;

}  // namespace

void ReviewController::ShowRateUs() {
    const double days = GetDaysLastCheck();
    if (days <= kRecentDays || days > kStaleDays) StartRoutine(CheckRoutine());
}

double ReviewController::GetDaysLastCheck() const {
    const std::string stored = DataModel::UserDataStorage::LastRateUsShowed();
    if (stored.empty()) return 0.0;
    long long fileTime = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), fileTime);
    if (error != std::errc() || end != stored.data() + stored.size()) {
        engine::Log::Warning("ReviewController: unreadable time of the last review prompt '" + stored + "'");
        return 0.0;
    }
    const long long launched = fileTime / kFileTimeTicksPerSecond - kFileTimeSecondsTo1970;
    return static_cast<double>(engine::Clock::Now().ToSeconds() - launched) / kSecondsPerDay;
}

engine::Routine ReviewController::CheckRoutine() {
    co_await engine::WaitForSeconds(kRequestDelay);
    // The review information request: without a review service it fails at once, and without the
    // information the flow is not launched.
    engine::Log::Info(std::string("RequestReviewInfo error") + kServiceUnavailable);
    co_await engine::EndOfFrame();
}

}  // namespace Review
