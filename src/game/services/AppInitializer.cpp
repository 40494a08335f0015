/*
 * Runs the whole start-up in one synchronous call: the static hook copies the template, and the
 * AppInitializer found on the copy does the actual work on its own object.
 */
#include "game/services/AppInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "game/services/MonitoringActions.h"
#include "game/services/PermissionChecker.h"

void AppInitializer::InitializeAsync() {
    engine::Log::Info("Perfomance   AfterSceneLoad");
    engine::GameObject* copy = engine::Instantiate(engine::Resources::LoadPrefab(_appInitializerPath));
    // Without a copy the start-up ends here with no message of its own: no splash is reported and
    // the multi-touch setting is left alone.
    if (copy == nullptr) return;
    copy->name = "AppInitializer";
    if (AppInitializer* initializer = copy->GetComponent<AppInitializer>()) initializer->InitializeApplicationAsync();
}

void AppInitializer::InitializeApplicationAsync() {
    engine::DontDestroyOnLoad(gameObject);
    engine::Log::Info("Perfomance   InitializeApplicationAsync Start");
    PermissionChecker::Instance();
    MonitoringActions::ScreenSplash();
    engine::Input::SetMultiTouchEnabled(false);
    engine::Log::Info("Perfomance   InitializeApplicationAsync End");
}
