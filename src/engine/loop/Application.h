#pragma once
#include <string>

namespace engine {

// What the running app asks of the operating system.
class Application {
public:
    // Opens url in the system's browser. A headless run has no browser: it logs the address
    // instead. False, with an error logged, when the system could not open it.
    static bool OpenURL(const std::string& url);
    // The operating system's API level: Android's SDK version on Android; elsewhere the running
    // engine's device profile's, else 0.
    static int ApiLevel();
    // Running on Android, or standing in for an Android device through a device profile.
    static bool RunsOnAndroid();
};

}  // namespace engine
