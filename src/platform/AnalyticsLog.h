#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The one writer of analytics.jsonl in the data folder, for every analytics service: one compact
// JSON object per line with the members "time" (local ISO 8601), "service", then "event" and
// "params" (an object, parameters in the given order) or "user_property" and "value". The file is
// rotated as the log is (engine::FileRotation).
class AnalyticsLog {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // False, with the reason in error, when the line could not be written.
    static bool WriteEvent(const std::string& service, const std::string& name, const Parameters& parameters,
                           std::string* error);
    static bool WriteUserProperty(const std::string& service, const std::string& name, const std::string& value,
                                  std::string* error);
};

}  // namespace platform
