#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The cloud SDK's analytics service: lines with "service":"primary" in analytics.jsonl. Events are
// dropped until collection is enabled; user properties are always kept.
class PrimaryAnalytics {
public:
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    // A failed write is logged as a warning.
    static void SetUserProperty(const std::string& name, const std::string& value);
    // False, with the reason in error, when the property could not be stored.
    static bool TrySetUserProperty(const std::string& name, const std::string& value, std::string* error);
    static void ResetForTests();
};

}  // namespace platform
