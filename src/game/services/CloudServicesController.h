#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {
class CloudApp;
}

// Brings up the cloud services at start-up: checks the SDK's dependencies, counts the session,
// reports the first launch, registers the remote defaults, fetches and activates the remote values
// and copies them into the stored flags, tuning numbers and level order, once after the defaults
// and once after the fetch. Every step ends on a later frame; all of it runs on the main thread.
class CloudServicesController {
public:
    static constexpr int kDefaultAmountCoinsProduct1 = 900;
    static constexpr int kDefaultShowAdsAfterLevel = 3;
    static constexpr const char* kDefaultLevelsOrder = "1402,1403,1404,1405,1406,1407,1408,1409,1410";
    // Values fetched more recently are served from the remote configuration's cache.
    static constexpr double kCacheExpirationSeconds = 6.0 * 60.0 * 60.0;
    static constexpr const char* kFirstLaunchProperty = "first_launch";

    static CloudServicesController appController;
    // The SDK's dependencies resolved this run.
    static inline bool IsCloudServicesAvailable = false;

    // Run by the engine before the first scene loads: stores the missing defaults, then starts.
    static void InitializeCloudServices();
    // Every copied remote value the store does not hold yet takes its default, and the level order
    // is the last activated one, else the default: a start without the services plays as a first
    // start with them. Stored values and, later, fetched ones win.
    static void StoreMissingDefaults();
    // The remote defaults, in registration order.
    static const std::vector<std::pair<std::string, std::string>>& RemoteDefaults();
    // What a valid value of the remote setting key is, when value is not one or key is none of
    // the remote defaults; "" for a valid one.
    static std::string RemoteValueProblem(const std::string& key, const std::string& value);
    // Back to the state before start-up, for tests.
    static void ResetForTests();

    void Initialize();
    void StartService();
    void UpdateFirstLaunch();
    // The remote configuration's current value of key (activated, else default), logged.
    bool GetBooleanValue(const std::string& key) const;
    // A whole number from 0 to 2^31 - 1; anything else is a warning and gives key's default.
    int GetInt(const std::string& key) const;
    std::string GetStringValue(const std::string& key) const;
    void InitializeRemoteParamsFromConfig();
    // A fetch attempt has ended and its values are applied.
    bool Initialized() const { return initialized_; }

    // The SDK's default application, once its dependencies resolve.
    platform::CloudApp* app = nullptr;

private:
    void SetFirstLaunch();
    void StartRemoteConfig();
    void Fetch();
    void OnFetchComplete();
    void OnActivated();
    // Fills UserDataStorage::mapLevels from the text of a level order.
    static void ApplyLevelsOrder(const std::string& text);

    bool initialized_ = false;
};
