#pragma once
#include <functional>

namespace platform {

class SocialSdk {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> initDone, std::function<void(bool shown)> visibilityChanged);
    static void ActivateApp();
};

}  // namespace platform
