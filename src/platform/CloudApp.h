#pragma once
#include <functional>
#include <string>

#include "platform/PlatformConfig.h"

namespace platform {

// The cloud SDK's application core. Its dependency check succeeds unless the services are offline
// (PlatformConfig::servicesOffline).
class CloudApp {
public:
    static CloudApp& DefaultInstance();
    std::string Name() const;
    // done runs on a later frame, through the main-thread queue.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
};

}  // namespace platform
