#pragma once
#include <functional>
#include <string>

#include "platform/PlatformConfig.h"

namespace platform {

class CloudApp {
public:
    static CloudApp& DefaultInstance();
    std::string Name() const;
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
};

}  // namespace platform
