/*
 * Forwards an event only if it is marked for this service and the service has started; earlier
 * events are dropped, not queued. An event without parameters goes out with an empty list.
 */
#include "game/services/SecondaryAnalyticsDriver.h"

#include "game/services/SecondaryAnalyticsController.h"
#include "platform/SecondaryAnalytics.h"

void SecondaryAnalyticsDriver::action(const AnalyticsEvent& event) {
    if (!SecondaryAnalyticsController::IsSecondaryAnalyticsAvailable || !event.isForSecondary) return;
    platform::SecondaryAnalytics::LogEvent(event.EventID(), event.Parameters().value_or(AnalyticsEvent::ParameterList{}));
}
