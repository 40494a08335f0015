#pragma once

namespace Utility {

// What the game reads of the Android system.
class AndroidNativeUtils {
public:
    // The system's SDK level (0 off Android, unless a device profile gives one); logs
    // "Android OS Version: {0}".
    static int GetAndroidOSVersion();
};

}  // namespace Utility
