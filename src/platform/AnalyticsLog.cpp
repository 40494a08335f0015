/*
 * Builds one JSON object per event or user property and appends it as a line to the analytics
 * file. Both public methods start from the same stamped object, add their own members and pass it
 * to a shared append step. That step checks the size after writing, so the line that fills the
 * file is rotated out with it.
 */
#include "platform/AnalyticsLog.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/FileRotation.h"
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

// Appends the line, then rotates the file once it is full.
bool Append(const Json& line, std::string* error) {
    // Invalid UTF-8 in a name or value is replaced, as dump would otherwise throw; indent -1 keeps
    // the object on one line.
    if (!DataFiles::AppendLine(AnalyticsLog::kFile, line.dump(-1, ' ', false, Json::error_handler_t::replace), error)) return false;
    const std::string path = DataFiles::PathOf(AnalyticsLog::kFile);
    std::error_code ec;
    // A size that cannot be read counts as not full.
    if (path.empty() || std::filesystem::file_size(path, ec) < engine::FileRotation::kRotateBytes || ec) return true;
    const std::optional<std::string> why = engine::FileRotation::Rotate(path);
    if (why && error != nullptr) *error = "cannot rotate " + path + " (" + *why + ")";
    return !why;
}

}  // namespace

bool AnalyticsLog::WriteEvent(const std::string& service, const std::string& name, const Parameters& parameters,
                              std::string* error) {
    Json line = Line(service);
    line["event"] = name;
    Json params = Json::object();
    // A repeated key keeps its first place with the last value: a=1, b=2, a=3 gives a=3, b=2.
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
