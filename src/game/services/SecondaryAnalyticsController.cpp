/*
 * Starts the service and leaves the outcome in a static flag, which SecondaryAnalyticsDriver reads
 * before it sends a report.
 */
#include "game/services/SecondaryAnalyticsController.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/CrashReporting.h"
#include "platform/PlatformConfig.h"
#include "platform/SecondaryAnalytics.h"

void SecondaryAnalyticsController::Awake() {
    // Set before Init, so that logging is already on while the service starts.
    platform::SecondaryAnalytics::SetLogging(true);
    std::string error;
    IsSecondaryAnalyticsAvailable = platform::SecondaryAnalytics::Init(platform::PlatformConfig::Current().secondaryApiKey, &error);
    // From here on the start has failed, and the message carries the error text handed to Init.
    if (IsSecondaryAnalyticsAvailable) return;
    const std::string message = "SecondaryAnalyticsController: the secondary analytics could not start: " + error;
    platform::CrashReporting::RecordException(message);
    engine::Log::Error(message);
}
