#include "platform/SecondaryAnalytics.h"

#include <algorithm>

#include "platform/AnalyticsLog.h"
#include "platform/ServiceState.h"

namespace platform {

void SecondaryAnalytics::SetLogging(bool /*enabled*/) {}

bool SecondaryAnalytics::Init(const std::string& apiKey, std::string* error) {
    const bool valid = apiKey.size() == 32 && std::all_of(apiKey.begin(), apiKey.end(), [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                       });
    if (!valid) {
        if (error != nullptr) *error = "the API key is not 32 lowercase hexadecimal digits";
        return false;
    }
    ServiceState::Get().secondaryInitialized = true;
    return true;
}

bool SecondaryAnalytics::IsInitialized() { return ServiceState::Get().secondaryInitialized; }

void SecondaryAnalytics::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& properties) {
    if (IsInitialized()) AnalyticsLog::WriteEvent("secondary", name, properties, nullptr);
}

}  // namespace platform
