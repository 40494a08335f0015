/*
 * Passes events to the primary analytics service; those that come before the cloud services are
 * available are dropped, not queued.
 */
#include "game/services/PrimaryAnalyticsDriver.h"

#include "game/services/CloudServicesController.h"
#include "platform/PrimaryAnalytics.h"

void PrimaryAnalyticsDriver::action(const AnalyticsEvent& event) {
    if (!CloudServicesController::IsCloudServicesAvailable) return;
    if (!isServiceInitialized) {
        // Collection is switched on once per driver, ahead of the first event.
        isServiceInitialized = true;
        platform::PrimaryAnalytics::SetAnalyticsCollectionEnabled(true);
    }
    if (const auto& parameters = event.Parameters()) {
        platform::PrimaryAnalytics::LogEvent(event.EventID(), *parameters);
    } else {
        platform::PrimaryAnalytics::LogEvent(event.EventID());
    }
}
