#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The one writer of analytics.jsonl in the data folder, for both analytics services.
class AnalyticsLog {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static bool WriteEvent(const std::string& service, const std::string& name, const Parameters& parameters, std::string* error);
    static bool WriteUserProperty(const std::string& service, const std::string& name, const std::string& value,
                                  std::string* error);
};

}  // namespace platform
