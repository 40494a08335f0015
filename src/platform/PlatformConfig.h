#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How the local services run. main() sets it once before anything starts; tests set their own.
struct PlatformConfig {
    // Where every service keeps its files; empty: state in memory only, no files.
    std::string dataDir;
    // The shipped assets; the default server values are assets/remote/remote_config.json.
    std::string assetsDir;
    // The cloud dependency check fails.
    bool servicesOffline = false;
    // The server values; empty: the data folder's remote_config.json, else the shipped one.
    std::string remoteConfigFile;
    // Served as server values on top of the file's.
    std::vector<std::pair<std::string, std::string>> remoteOverrides;
    // The player refuses the permission to post notifications.
    bool notificationsRefused = false;
    // The store's test switches: ("init", "fail") fails its initialisation, ("purchase", "decline")
    // declines every payment.
    std::vector<std::pair<std::string, std::string>> storeSettings;
    // The secondary analytics key (32 lowercase hex digits).
    std::string secondaryApiKey;
    // The advert network's application key (9 lowercase hex digits).
    std::string adsAppKey;
    // The advert network's settings on top of assets/ads/ads.json ("fill.rewarded", "cap.<placement>", ...).
    std::vector<std::pair<std::string, std::string>> adsOverrides;
    // The review service fails its information requests, or its launches.
    bool reviewRequestFails = false;
    bool reviewLaunchFails = false;

    static PlatformConfig& Current();
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

// "Available", "UnavailableDisabled", ...
std::string ToString(DependencyStatus status);

}  // namespace platform
