#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "platform/ReviewService.h"

namespace Review {

// Asks the platform's in-app review service for its rating sheet after certain won levels and
// remembers when it launched the flow (UserDataStorage::LastRateUsShowed, a Windows file time of
// UTC). The service decides whether the sheet is actually shown.
class ReviewController : public engine::Component {
public:
    // Before the review information is asked for.
    static constexpr float kRequestDelay = 3.0f;
    // Asked again only within a day of the last launch or after six days.
    static constexpr double kRecentDays = 1.0;
    static constexpr double kStaleDays = 6.0;
    // The lowest Android API level with an in-app review.
    static constexpr int kMinApiLevel = 21;

    std::unique_ptr<platform::ReviewService> reviewManager;
    // Obtained before each launch; used once and then cleared.
    std::optional<platform::ReviewService::ReviewInfo> playReviewInfo;

    void Awake() override;
    // Called by the game session after a won level.
    void ShowRateUs();
    // Days since the last launch of the flow; 0 when it never was launched, when the stored time
    // cannot be read, or when it lies ahead (the clock was moved back).
    double GetDaysLastCheck() const;

private:
    engine::Routine CheckRoutine();
    engine::Routine LaunchReview(platform::ReviewService::ReviewInfo info);
};

}  // namespace Review
