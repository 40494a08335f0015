#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Review {

// Asks the platform's in-app review service for its rating dialog after certain won levels and
// remembers when it launched the flow. This build has no review service: every request for review
// information fails, so the flow is never launched and nothing is stored.
class ReviewController : public engine::Component {
public:
    static constexpr const char* kServiceUnavailable = "ServiceUnavailable";
    // Before the review information is asked for.
    static constexpr float kRequestDelay = 3.0f;
    // Asked again only within a day of the last launch or after six days.
    static constexpr double kRecentDays = 1.0;
    static constexpr double kStaleDays = 6.0;

    // Called by the game session after a won level.
    void ShowRateUs();
    // Days since the last launch of the flow; 0 when it never was launched.
    double GetDaysLastCheck() const;

private:
    static engine::Routine CheckRoutine();
};

}  // namespace Review
