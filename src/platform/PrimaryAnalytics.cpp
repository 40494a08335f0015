/*
 * Passes analytics events and user properties on to AnalyticsLog under one service name, with a
 * process-wide switch that gates the events.
 */
#include "platform/PrimaryAnalytics.h"

#include "engine/core/Log.h"
#include "platform/AnalyticsLog.h"

namespace platform {
namespace {

constexpr const char* kService = "primary";

// Starts off, so events logged before the first enabling call are lost; they are not held back for
// later.
bool& CollectionEnabled() {
    static bool enabled = false;
    return enabled;
}

}  // namespace

void PrimaryAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { CollectionEnabled() = enabled; }

bool PrimaryAnalytics::IsAnalyticsCollectionEnabled() { return CollectionEnabled(); }

// Goes through the overload with parameters, so the collection check and the failure warning stay
// in one place.
void PrimaryAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void PrimaryAnalytics::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!CollectionEnabled()) return;
    std::string error;
    if (!AnalyticsLog::WriteEvent(kService, name, parameters, &error)) engine::Log::Warning("PrimaryAnalytics: " + error);
}

void PrimaryAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::string error;
    if (!TrySetUserProperty(name, value, &error)) engine::Log::Warning("PrimaryAnalytics: " + error);
}

bool PrimaryAnalytics::TrySetUserProperty(const std::string& name, const std::string& value, std::string* error) {
    // The caller gets the failure here; SetUserProperty is the variant that turns it into a
    // warning.
    return AnalyticsLog::WriteUserProperty(kService, name, value, error);
}

void PrimaryAnalytics::ResetForTests() { CollectionEnabled() = false; }

}  // namespace platform
