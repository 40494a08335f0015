#include "platform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TextParse.h"
#include "platform/DataFiles.h"
#include "platform/PlatformConfig.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The server's text of a JSON value; nullopt for a type the server does not serve.
std::optional<std::string> ServerText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// The member of object called name; null when there is none.
const Json& Member(const Json& object, const char* name) {
    static const Json missing;
    const auto found = object.find(name);
    return found != object.end() ? *found : missing;
}

std::string StringMember(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    return member.is_string() ? member.get<std::string>() : std::string();
}

// An object of texts; nullopt for anything else.
std::optional<std::map<std::string, std::string>> TextObject(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) return std::nullopt;
        values[key] = value.get<std::string>();
    }
    return values;
}

Json ToJson(const std::map<std::string, std::string>& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

// The file the server values come from; empty when none is configured.
std::string ServerFile() {
    const PlatformConfig& config = PlatformConfig::Current();
    if (!config.remoteConfigFile.empty()) return config.remoteConfigFile;
    const std::string inData = DataFiles::PathOf(RemoteConfig::kServerFile);
    std::error_code ec;
    if (!inData.empty() && std::filesystem::exists(inData, ec)) return inData;
    if (config.assetsDir.empty()) return {};
    return (std::filesystem::path(config.assetsDir) / "remote" / RemoteConfig::kServerFile).string();
}

}  // namespace

std::string ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

bool RemoteConfig::Value::ToBool() const {
    std::string word = engine::TextParse::Trimmed(text);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "true" || word == "1";
}

int64_t RemoteConfig::Value::ToInt64() const { return engine::TextParse::ParseInteger<int64_t>(text).value_or(0); }

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig instance;
    return instance;
}

void RemoteConfig::SetDefaultsAsync(Entries defaults, std::function<void(bool ok, std::string error)> done) {
    engine::MainThreadQueue::Post([this, defaults = std::move(defaults), done = std::move(done)] {
        Values registered;
        for (const auto& [key, value] : defaults) {
            if (key.empty() || !registered.emplace(key, value).second) {
                if (done) done(false, "RemoteConfig: the defaults name the key '" + key + "' twice or leave it empty");
                return;
            }
        }
        defaults_ = std::move(registered);
        Load();
        if (done) done(true, {});
    });
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void()> done) {
    status_ = LastFetchStatus::Pending;
    engine::MainThreadQueue::Post([this, cacheExpirationSeconds, done = std::move(done)] {
        Fetch(cacheExpirationSeconds);
        if (done) done();
    });
}

void RemoteConfig::Fetch(double cacheExpirationSeconds) {
    Load();
    const std::string source = ServerFile();
    const long long now = engine::Clock::Now().ToSeconds();
    const bool fresh = cache_ && cache_->source == source && now >= cache_->seconds &&
                       static_cast<double>(now - cache_->seconds) < cacheExpirationSeconds;
    if (!fresh) {
        std::string error;
        std::optional<Values> values = ReadServer(source, error);
        if (!values) {
            engine::Log::Warning("RemoteConfig: the fetch failed: " + error);
            status_ = LastFetchStatus::Failure;
            return;
        }
        cache_ = CachedFetch{source, now, std::move(*values)};
        Save();
    }
    Values served = cache_->values;
    for (const auto& [key, value] : PlatformConfig::Current().remoteOverrides) served[key] = value;
    fetched_ = std::move(served);
    status_ = LastFetchStatus::Success;
}

std::optional<RemoteConfig::Values> RemoteConfig::ReadServer(const std::string& path, std::string& error) const {
    if (path.empty()) {
        error = "no server file is configured";
        return std::nullopt;
    }
    const std::optional<std::string> text = DataFiles::Read(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    const Json document = Json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        error = path + " is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        std::optional<std::string> served = ServerText(value);
        if (!served) {
            error = path + ": the value of '" + key + "' is not a string, number or boolean";
            return std::nullopt;
        }
        values[key] = std::move(*served);
    }
    return values;
}

void RemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    engine::MainThreadQueue::Post([this, done = std::move(done)] {
        Load();
        bool changed = false;
        if (fetched_) {
            changed = *fetched_ != active_;
            active_ = std::move(*fetched_);
            fetched_.reset();
            Save();
        }
        if (done) done(changed);
    });
}

RemoteConfig::Value RemoteConfig::GetValue(const std::string& key) const {
    Load();
    if (const auto found = active_.find(key); found != active_.end()) return {found->second, ValueSource::Remote};
    if (const auto found = defaults_.find(key); found != defaults_.end()) return {found->second, ValueSource::Default};
    return {};
}

LastFetchStatus RemoteConfig::GetLastFetchStatus() const { return status_; }

std::string RemoteConfig::FetchTime() const {
    Load();
    return cache_ ? engine::DateTime::FromSeconds(cache_->seconds).ToIso8601() : std::string();
}

void RemoteConfig::ResetForTests() { *this = RemoteConfig(); }

void RemoteConfig::Load() const {
    if (loaded_) return;
    loaded_ = true;
    const std::string path = DataFiles::PathOf(kCacheFile);
    const std::optional<std::string> text = DataFiles::Read(path);
    if (!text) return;
    const Json document = Json::parse(*text, nullptr, false);
    const bool isObject = document.is_object();
    const std::optional<Values> active = isObject ? TextObject(Member(document, "active")) : std::nullopt;
    const std::optional<Values> values = isObject ? TextObject(Member(document, "values")) : std::nullopt;
    if (!active || !values) {
        engine::Log::Warning("RemoteConfig: " + path + " is not a cache of this service; it is ignored");
        return;
    }
    active_ = *active;
    // Without a readable fetch time the cached values are stale.
    if (const auto time = engine::DateTime::ParseIso8601(StringMember(document, "fetchTime"))) {
        cache_ = CachedFetch{StringMember(document, "source"), time->ToSeconds(), *values};
    }
}

void RemoteConfig::Save() const {
    Json document = Json::object();
    document["source"] = cache_ ? cache_->source : std::string();
    document["fetchTime"] = FetchTime();
    document["values"] = ToJson(cache_ ? cache_->values : Values{});
    document["active"] = ToJson(active_);
    std::string error;
    if (!DataFiles::Write(kCacheFile, document.dump(2, ' ', false, Json::error_handler_t::replace), DataFiles::Durability::Lazy, &error)) engine::Log::Warning("RemoteConfig: " + error);
}

}  // namespace platform
