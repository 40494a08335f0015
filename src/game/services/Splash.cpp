/*
 * Runs two routines side by side: Timer raises Initialized, and Loader waits for that flag or the
 * cloud services' own before it changes the scene.
 */
#include "game/services/Splash.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "game/services/CloudServicesController.h"

void Splash::Awake() {
    StartRoutine(Timer());
    StartRoutine(Loader());
}

engine::Routine Splash::Timer() {
    co_await engine::WaitForSeconds(kWaitSeconds);
    Initialized = true;
}

engine::Routine Splash::Loader() {
    // The time scale is global, so a pause set earlier would otherwise carry over into the game
    // scene.
    engine::Time::timeScale = 1.0f;
    const double start = engine::Time::Realtime();
    co_await engine::WaitUntil([this] { return Initialized || CloudServicesController::appController.Initialized(); });
    // Realtime is in seconds: a wait of 0.25 is logged as 250 ms.
    const long long elapsed = std::llround((engine::Time::Realtime() - start) * 1000.0);
    engine::Log::Info("Perfomance   " + std::to_string(elapsed) + " ms");
    engine::SceneManager::LoadScene(kGameScene);
}
