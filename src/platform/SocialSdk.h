#pragma once
#include <functional>

namespace platform {

// The social SDK: only initialised and told of app activations (a line of the log). It shows no
// overlay, so visibility changes are never raised.
class SocialSdk {
public:
    static bool IsInitialized();
    // initDone runs on a later frame, through the main-thread queue.
    static void Init(std::function<void()> initDone, std::function<void(bool shown)> visibilityChanged);
    static void ActivateApp();
    static void ResetForTests();
};

}  // namespace platform
