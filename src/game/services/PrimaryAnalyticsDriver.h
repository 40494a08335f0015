#pragma once
#include "game/services/MonitoringDriver.h"

// Sends every report to the primary analytics service once the cloud services are available,
// switching the service's collection on with the first one.
class PrimaryAnalyticsDriver : public MonitoringDriver {
public:
    bool isServiceInitialized = false;

    void action(const AnalyticsEvent& event) override;
};
