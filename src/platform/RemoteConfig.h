#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class LastFetchStatus { Success, Failure, Pending };

// "Success", "Failure", "Pending"
std::string ToString(LastFetchStatus status);

// The cloud SDK's remote configuration. Defaults come from the caller; a fetch reads the server
// values from a JSON object file (key -> string, number or boolean): PlatformConfig's
// remoteConfigFile, else remote_config.json in the data folder, else the shipped
// assets/remote/remote_config.json. A missing or malformed file fails the fetch, as a lost network
// would. PlatformConfig's remoteOverrides are served on top of the file's values once a fetch of
// the run has been activated; they belong to the run and are never stored.
//
// The data folder's remote_cache.json keeps the last fetch (its file, its time, the file's values)
// and the activated values of the file. A fetch within the cache expiration of the cached fetch of
// the same file is served from the cache instead of the file. Activated values survive restarts.
class RemoteConfig {
public:
    static constexpr const char* kServerFile = "remote_config.json";
    static constexpr const char* kCacheFile = "remote_cache.json";

    enum class ValueSource { Static, Default, Remote };
    struct Value {
        std::string text;
        ValueSource source = ValueSource::Static;
        // True for "true" or "1", in any case and with blanks around.
        bool ToBool() const;
        // The decimal integer of the text, blanks around allowed; nothing when it is not one or
        // does not fit 64 bits.
        std::optional<int64_t> ToInt64() const;
    };
    using Entries = std::vector<std::pair<std::string, std::string>>;
    using Values = std::map<std::string, std::string>;
    // A fetch of the server file source at seconds of the engine clock.
    struct CachedFetch {
        std::string source;
        long long seconds = 0;
        Values values;
        bool operator==(const CachedFetch&) const = default;
    };
    // What the cache file holds: the activated values and the last fetch.
    struct Cache {
        Values active;
        std::optional<CachedFetch> fetch;
        bool operator==(const Cache&) const = default;
    };

    static RemoteConfig& DefaultInstance();

    // Each call ends on a later frame, through the main-thread queue.
    // Fails, registering nothing, on an empty or repeated key.
    void SetDefaultsAsync(Entries defaults, std::function<void(bool ok, std::string error)> done);
    void FetchAsync(double cacheExpirationSeconds, std::function<void()> done);
    // changed: the activated values differ from the ones before.
    void ActivateAsync(std::function<void(bool changed)> done);

    // The run's override once activated, else the activated value, else the default, else an
    // empty static value.
    Value GetValue(const std::string& key) const;
    LastFetchStatus GetLastFetchStatus() const;
    // Local ISO 8601 of the last successful fetch; "" when none.
    std::string FetchTime() const;
    void ResetForTests();

    // A server file's text read: a JSON object of strings, numbers and booleans, each as its text;
    // nothing, with the reason in error, for anything else.
    static std::optional<Values> ParseServer(const std::string& text, std::string& error);
    // The cache file's text read; nothing when it is not a cache of this service. A fetch whose
    // time cannot be read is left out: its values are stale.
    static std::optional<Cache> ParseCache(const std::string& text);
    static std::string CacheText(const Cache& cache);

private:

    // Reads the cache once, on first use.
    void Load() const;
    void Save() const;
    void Fetch(double cacheExpirationSeconds);
    std::optional<Values> ReadServer(const std::string& path, std::string& error) const;

    Values defaults_;
    mutable bool loaded_ = false;
    mutable std::optional<CachedFetch> cache_;
    mutable Values active_;
    std::optional<Values> fetched_;
    // A fetch of this run is activated: the overrides are served.
    bool overridesActive_ = false;
    LastFetchStatus status_ = LastFetchStatus::Pending;
};

}  // namespace platform
