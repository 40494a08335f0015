#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

class PrimaryAnalytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace platform
