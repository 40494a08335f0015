#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The secondary analytics service: lines with "service":"secondary" in analytics.jsonl, from Init
// on; events before it are dropped. With logging on, every event is also a line of the log.
class SecondaryAnalytics {
public:
    static void SetLogging(bool enabled);
    // False, with the reason in error, when apiKey is not 32 lowercase hexadecimal digits.
    static bool Init(const std::string& apiKey, std::string* error);
    static bool IsInitialized();
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& properties);
    static void ResetForTests();
};

}  // namespace platform
