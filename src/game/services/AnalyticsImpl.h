#pragma once
#include <memory>
#include <vector>

#include "game/services/Analytics.h"
#include "game/services/MonitoringDriver.h"

// Passes every report to each of its drivers in list order.
class AnalyticsImpl : public Analytics {
public:
    std::vector<std::unique_ptr<MonitoringDriver>> Drivers;

    void action(const AnalyticsEvent& event) override;
    // The same as action.
    void track(const AnalyticsEvent& event) override;
};
