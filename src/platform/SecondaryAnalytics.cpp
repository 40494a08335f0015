/*
 * Passes named events with their properties to AnalyticsLog under one service name, once Init has
 * accepted a key. The two flags live in one static state that the methods share, so SetLogging has
 * to come before Init for the initialisation line to appear in the log.
 */
#include "platform/SecondaryAnalytics.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/AnalyticsLog.h"

namespace platform {
namespace {

constexpr const char* kService = "secondary";
constexpr size_t kKeyLength = 32;

struct State {
    bool logging = false;
    bool initialized = false;
};

State& Current() {
    static State state;
    return state;
}

// Capital letters fail too: 31 digits and one 'A' have the right length but are refused.
bool IsKey(const std::string& key) {
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

void SecondaryAnalytics::SetLogging(bool enabled) { Current().logging = enabled; }

bool SecondaryAnalytics::Init(const std::string& apiKey, std::string* error) {
    if (!IsKey(apiKey)) {
        if (error != nullptr) *error = "SecondaryAnalytics: the API key is not 32 lowercase hexadecimal digits";
        return false;
    }
    // A later Init with a bad key returns before this line, so an earlier success stands.
    Current().initialized = true;
    if (Current().logging) engine::Log::Info("SecondaryAnalytics: initialised");
    return true;
}

bool SecondaryAnalytics::IsInitialized() { return Current().initialized; }

void SecondaryAnalytics::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& properties) {
    if (!Current().initialized) return;
    if (Current().logging) engine::Log::Info("SecondaryAnalytics: event " + name);
    std::string error;
    // A failed write ends as a warning; the caller is not told.
    if (!AnalyticsLog::WriteEvent(kService, name, properties, &error)) engine::Log::Warning("SecondaryAnalytics: " + error);
}

void SecondaryAnalytics::ResetForTests() { Current() = State{}; }

}  // namespace platform
