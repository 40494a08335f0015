/*
 * Builds one ordered JSON object per event or user property and appends it to the log through
 * DataFiles.
 */
#include "platform/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "platform/DataFiles.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json Line(const std::string& service) {
    Json line = Json::object();
    line["time"] = engine::Clock::Now().ToIso8601();
    line["service"] = service;
    return line;
}

bool Append(const Json& line, std::string* error) {
    // Compact output escapes line breaks inside values, so an entry stays on one line. Invalid
    // UTF-8 is replaced instead of making dump throw.
    return DataFiles::AppendLine(AnalyticsLog::kFile, line.dump(-1, ' ', false, Json::error_handler_t::replace), error);
}

}  // namespace

bool AnalyticsLog::WriteEvent(const std::string& service, const std::string& name, const Parameters& parameters,
                              std::string* error) {
    Json line = Line(service);
    line["event"] = name;
    Json params = Json::object();
    // A repeated parameter name keeps its first place but takes the last value.
    for (const auto& [key, value] : parameters) params[key] = value;
    line["params"] = std::move(params);
    return Append(line, error);
}

bool AnalyticsLog::WriteUserProperty(const std::string& service, const std::string& name, const std::string& value,
                                     std::string* error) {
    Json line = Line(service);
    line["user_property"] = name;
    line["value"] = value;
    return Append(line, error);
}

}  // namespace platform
