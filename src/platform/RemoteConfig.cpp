/*
 * Serves text settings from layers: the run's overrides, the activated server values, then the
 * defaults. A fetch puts the server's values in fetched_, activation moves them to active_, and
 * GetValue reads from there, so fetched values stay invisible until activated. The asynchronous
 * calls do their work in tasks on the main-thread queue, which hold a plain pointer to the
 * instance. The cached fetch and the active values share one file, which must be loaded before
 * either is used or saved.
 */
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
    // Strings are served without their JSON quotes, and numbers in the library's own notation: 5
    // gives "5", 1.50 gives "1.5". Null, arrays and objects have no text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

// The member of object called name; null when there is none.
const Json& Member(const Json& object, const char* name) {
    // Static because a reference to it is returned. Being null, it fails the callers' type tests
    // just as a member of the wrong type does.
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
        // One member that is not a string refuses the whole object, so a damaged cache is not half
        // used.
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
    // A configured file is returned without checking that it exists, so a wrong path fails the
    // fetch instead of falling through to the other files.
    if (!config.remoteConfigFile.empty()) return config.remoteConfigFile;
    const std::string inData = DataFiles::PathOf(RemoteConfig::kServerFile);
    std::error_code ec;
    // The overload with an error code returns false on a file system error instead of throwing.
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
    // The parameter is unsigned char because tolower is undefined for negative char values, which
    // bytes above 127 can be.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "true" || word == "1";
}

std::optional<int64_t> RemoteConfig::Value::ToInt64() const { return engine::TextParse::ParseInteger<int64_t>(text); }

RemoteConfig& RemoteConfig::DefaultInstance() {
    static RemoteConfig instance;
    return instance;
}

void RemoteConfig::SetDefaultsAsync(Entries defaults, std::function<void(bool ok, std::string error)> done) {
    engine::MainThreadQueue::Post([this, defaults = std::move(defaults), done = std::move(done)] {
        // Collected aside and moved in once every key has passed. With "a" given twice, the second
        // emplace fails and defaults_ keeps what it held before the call.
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
    // Set at once, not in the queued task, so a caller that asks before the task has run does not
    // read the result of the previous fetch.
    status_ = LastFetchStatus::Pending;
    engine::MainThreadQueue::Post([this, cacheExpirationSeconds, done = std::move(done)] {
        Fetch(cacheExpirationSeconds);
        if (done) done();
    });
}

void RemoteConfig::Fetch(double cacheExpirationSeconds) {
    // Must come first: without the loaded cache the freshness test would find nothing, and Save
    // would overwrite the stored active values with an empty set.
    Load();
    const std::string source = ServerFile();
    const long long now = engine::Clock::Now().ToSeconds();
    // The cache counts while its age is below the expiration. Cached at second 1000 with an
    // expiration of 3600, it serves at 4599, and the file is read again at 4600. An expiration of
    // 0 reads the file every time, as does a clock set back before the cached time.
    const bool fresh = cache_ && cache_->source == source && now >= cache_->seconds &&
                       static_cast<double>(now - cache_->seconds) < cacheExpirationSeconds;
    if (!fresh) {
        std::string error;
        std::optional<Values> values = ReadServer(source, error);
        // A failure leaves cache_, fetched_ and active_ untouched, so values fetched earlier can
        // still be activated.
        if (!values) {
            engine::Log::Warning("RemoteConfig: the fetch failed: " + error);
            status_ = LastFetchStatus::Failure;
            return;
        }
        cache_ = CachedFetch{source, now, std::move(*values)};
        Save();
    }
    // A copy, because activation moves fetched_ away while cache_ must still serve later fetches.
    fetched_ = cache_->values;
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
    std::optional<Values> values = ParseServer(*text, error);
    if (!values) error = path + ": " + error;
    return values;
}

std::optional<RemoteConfig::Values> RemoteConfig::ParseServer(const std::string& text, std::string& error) {
    // With exceptions switched off, malformed text gives a discarded value. That is no object
    // either, so the next test catches both cases.
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        std::optional<std::string> served = ServerText(value);
        if (!served) {
            error = "the value of '" + key + "' is not a string, number or boolean";
            return std::nullopt;
        }
        values[key] = std::move(*served);
    }
    return values;
}

std::optional<RemoteConfig::Cache> RemoteConfig::ParseCache(const std::string& text) {
    const Json document = Json::parse(text, nullptr, false);
    const bool isObject = document.is_object();
    // Both members must be objects of texts. A missing one arrives here as null and is refused,
    // which makes the whole cache invalid.
    std::optional<Values> active = isObject ? TextObject(Member(document, "active")) : std::nullopt;
    std::optional<Values> values = isObject ? TextObject(Member(document, "values")) : std::nullopt;
    if (!active || !values) return std::nullopt;
    Cache cache{std::move(*active), std::nullopt};
    // Without a readable time the active values are still kept; the next fetch then finds no
    // cached one and reads the server file.
    if (const auto time = engine::DateTime::ParseIso8601(StringMember(document, "fetchTime"))) {
        cache.fetch = CachedFetch{StringMember(document, "source"), time->ToSeconds(), std::move(*values)};
    }
    return cache;
}

// With no fetch the members are still written, empty, because ParseCache refuses a document whose
// "values" is not an object.
std::string RemoteConfig::CacheText(const Cache& cache) {
    Json document = Json::object();
    document["source"] = cache.fetch ? cache.fetch->source : std::string();
    document["fetchTime"] = cache.fetch ? engine::DateTime::FromSeconds(cache.fetch->seconds).ToIso8601() : std::string();
    document["values"] = ToJson(cache.fetch ? cache.fetch->values : Values{});
    document["active"] = ToJson(cache.active);
    // The replace handler writes invalid UTF-8 as a replacement character, where the default one
    // would throw.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

void RemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    engine::MainThreadQueue::Post([this, done = std::move(done)] {
        Load();
        bool changed = false;
        if (fetched_) {
            // Compared before the move below empties fetched_. The first activation of a run also
            // counts as a change when overrides exist, even if the file's values equal the active
            // ones, since GetValue starts serving the overrides then.
            changed = *fetched_ != active_ || (!overridesActive_ && !PlatformConfig::Current().remoteOverrides.empty());
            active_ = std::move(*fetched_);
            // A moved-from optional still counts as filled; without the reset a second activation
            // would replace active_ with the leftover map.
            fetched_.reset();
            overridesActive_ = true;
            Save();
        }
        if (done) done(changed);
    });
}

RemoteConfig::Value RemoteConfig::GetValue(const std::string& key) const {
    Load();
    // Values activated in an earlier run are served from the cache without the overrides until
    // this run activates a fetch.
    if (overridesActive_) {
        const auto& overrides = PlatformConfig::Current().remoteOverrides;
        // The last one given wins.
        const auto found = std::find_if(overrides.rbegin(), overrides.rend(), [&](const auto& entry) { return entry.first == key; });
        if (found != overrides.rend()) return {found->second, ValueSource::Remote};
    }
    if (const auto found = active_.find(key); found != active_.end()) return {found->second, ValueSource::Remote};
    if (const auto found = defaults_.find(key); found != defaults_.end()) return {found->second, ValueSource::Default};
    return {};
}

LastFetchStatus RemoteConfig::GetLastFetchStatus() const { return status_; }

// Taken from the cached fetch, so the time can come from an earlier run.
std::string RemoteConfig::FetchTime() const {
    Load();
    return cache_ ? engine::DateTime::FromSeconds(cache_->seconds).ToIso8601() : std::string();
}

// Clears loaded_ too, so the next use reads the cache file again.
void RemoteConfig::ResetForTests() { *this = RemoteConfig(); }

void RemoteConfig::Load() const {
    if (loaded_) return;
    // Set before reading, so a missing or damaged file is not read again, and its warning not
    // repeated, on every GetValue.
    loaded_ = true;
    const std::string path = DataFiles::PathOf(kCacheFile);
    const std::optional<std::string> text = DataFiles::Read(path);
    if (!text) return;
    std::optional<Cache> cache = ParseCache(*text);
    if (!cache) {
        engine::Log::Warning("RemoteConfig: " + path + " is not a cache of this service; it is ignored");
        return;
    }
    active_ = std::move(cache->active);
    cache_ = std::move(cache->fetch);
}

void RemoteConfig::Save() const {
    std::string error;
    // Lazy: a fetch lost in a power loss is fetched again.
    if (!DataFiles::Write(kCacheFile, CacheText({active_, cache_}), DataFiles::Durability::Lazy, &error)) {
        engine::Log::Warning("RemoteConfig: " + error);
    }
}

}  // namespace platform
