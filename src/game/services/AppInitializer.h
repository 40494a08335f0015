#pragma once
#include "game/framework/MonoSingleton.h"

// The start-up after the first scene has loaded: a copy of the template "AppInitializer", with the
// service components, is made and kept for the whole run, and its AppInitializer reports the
// splash and switches multi-touch off.
class AppInitializer : public MonoSingleton<AppInitializer> {
public:
    static constexpr const char* _appInitializerPath = "AppInitializer";

    // Nothing sets it.
    bool Initialized = false;

    // The after-first-scene start hook: copies the template and runs
    // InitializeApplicationAsync on the copy, all in this frame.
    static void InitializeAsync();
    // Keeps this object across scene loads, looks up the permission checker, reports the splash
    // and switches multi-touch off.
    void InitializeApplicationAsync();
};
