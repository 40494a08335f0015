#include "platform/PrimaryAnalytics.h"

#include "platform/AnalyticsLog.h"
#include "platform/ServiceState.h"

namespace platform {

void PrimaryAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { ServiceState::Get().collectionEnabled = enabled; }

void PrimaryAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void PrimaryAnalytics::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (ServiceState::Get().collectionEnabled) AnalyticsLog::WriteEvent("primary", name, parameters, nullptr);
}

void PrimaryAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    AnalyticsLog::WriteUserProperty("primary", name, value, nullptr);
}

}  // namespace platform
