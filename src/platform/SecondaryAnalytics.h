#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SecondaryAnalytics {
public:
    static void SetLogging(bool enabled);
    static bool Init(const std::string& apiKey, std::string* error);
    static bool IsInitialized();
    static void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& properties);
};

}  // namespace platform
