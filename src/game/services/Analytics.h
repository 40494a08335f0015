#pragma once
#include "game/services/AnalyticsEvent.h"

// Where the analytics manager hands every report.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void action(const AnalyticsEvent& event) = 0;
    virtual void track(const AnalyticsEvent& event) = 0;
};
