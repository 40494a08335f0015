/*
 * Reads the device's SDK level from the engine and logs it on each call before returning it;
 * nothing is cached.
 */
#include "game/services/AndroidNativeUtils.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"

namespace Utility {

int AndroidNativeUtils::GetAndroidOSVersion() {
    const int version = engine::Application::ApiLevel();
    engine::Log::Info("Android OS Version: " + std::to_string(version));
    return version;
}

}  // namespace Utility
