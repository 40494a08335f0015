#pragma once
#include "game/services/MonitoringDriver.h"

// Sends the reports marked for it to the secondary analytics service once that has started.
class SecondaryAnalyticsDriver : public MonitoringDriver {
public:
    void action(const AnalyticsEvent& event) override;
};
