#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How the local services run. main() sets it once before anything starts; tests set their own.
struct PlatformConfig {
    std::string dataDir;
    std::string assetsDir;
    bool servicesOffline = false;
    std::string remoteConfigFile;
    std::vector<std::pair<std::string, std::string>> remoteOverrides;
    std::string secondaryApiKey;

    static PlatformConfig& Current();
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

std::string ToString(DependencyStatus status);

void ResetAllForTests();

}  // namespace platform
