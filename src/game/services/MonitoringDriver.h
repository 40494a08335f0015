#pragma once
#include "game/services/AnalyticsEvent.h"

// Sends reports to one analytics service.
class MonitoringDriver {
public:
    virtual ~MonitoringDriver() = default;
    virtual void action(const AnalyticsEvent& event) = 0;
};
