/*
 * Opens web addresses and reports the Android level, taking headless mode and the device profile
 * from the running engine when there is one; with no engine the calls still give an answer.
 */
#include "engine/loop/Application.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace engine {

bool Application::OpenURL(const std::string& url) {
    const Engine* engine = Engine::Instance();
    if (engine != nullptr && engine->Config().headless) {
        Log::Info("Open URL " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Application: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

int Application::ApiLevel() {
#ifdef __ANDROID__
    return SDL_GetAndroidSDKVersion();
#else
    const Engine* engine = Engine::Instance();
    // A desktop run whose profile has API level 30 gives 30.
    return engine != nullptr && engine->Config().device ? engine->Config().device->apiLevel : 0;
#endif
}

bool Application::RunsOnAndroid() {
#ifdef __ANDROID__
    return true;
#else
    const Engine* engine = Engine::Instance();
    return engine != nullptr && engine->Config().device.has_value();
#endif
}

}  // namespace engine
