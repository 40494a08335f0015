#include "platform/AnalyticsLog.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "platform/PlatformConfig.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

bool Append(Json line, std::string* error) {
    const std::string& dir = PlatformConfig::Current().dataDir;
    if (dir.empty()) return true;
    std::ofstream out(std::filesystem::path(dir) / AnalyticsLog::kFile, std::ios::app);
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    if (out) return true;
    if (error != nullptr) *error = "cannot write " + std::string(AnalyticsLog::kFile);
    return false;
}

Json Head(const std::string& service) {
    std::string time = engine::Clock::Now().ToString();
    time[10] = 'T';
    Json line = Json::object();
    line["time"] = time;
    line["service"] = service;
    return line;
}

}  // namespace

bool AnalyticsLog::WriteEvent(const std::string& service, const std::string& name, const Parameters& parameters, std::string* error) {
    Json line = Head(service);
    line["event"] = name;
    Json params = Json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    line["params"] = std::move(params);
    return Append(std::move(line), error);
}

bool AnalyticsLog::WriteUserProperty(const std::string& service, const std::string& name, const std::string& value,
                                     std::string* error) {
    Json line = Head(service);
    line["user_property"] = name;
    line["value"] = value;
    return Append(std::move(line), error);
}

}  // namespace platform
