#pragma once
#include "engine/core/Prefab.h"

// The start-up template "AppInitializer": the service components that live for the whole run,
// one object each under the root that carries the AppInitializer.
class AppInitializerTemplate {
public:
    static engine::Prefab Make();
    // Makes the template the resource that AppInitializer loads.
    static void Register();
};
