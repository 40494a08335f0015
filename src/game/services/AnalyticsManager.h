#pragma once
#include <memory>

#include "game/services/Analytics.h"

// The one way reports reach the analytics: the process-wide instance holds the installed
// Analytics and hands it every report; before one is installed, reports are dropped silently.
class AnalyticsManager {
public:
    static AnalyticsManager& GetInstance();

    // Replaces the installed analytics (null: none); the old one and its drivers are discarded.
    void Init(std::unique_ptr<::Analytics> analytics);
    ::Analytics* Analytics() const { return analytics_.get(); }
    void fireEvent(const AnalyticsEvent& event);

private:
    AnalyticsManager() = default;

    std::unique_ptr<::Analytics> analytics_;
};
