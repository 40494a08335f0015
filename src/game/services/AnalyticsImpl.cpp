/*
 * Delivers a report in one synchronous pass over the drivers; an empty list drops it.
 */
#include "game/services/AnalyticsImpl.h"

void AnalyticsImpl::action(const AnalyticsEvent& event) {
    for (const std::unique_ptr<MonitoringDriver>& driver : Drivers) driver->action(event);
}

void AnalyticsImpl::track(const AnalyticsEvent& event) { action(event); }
