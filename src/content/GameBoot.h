#pragma once

namespace engine {
class Engine;
}

// How the app comes up on an engine: the splash and game scenes and the start-up template are
// registered, the cloud services start before the first scene loads, the start-up template is
// copied once it has loaded, and the splash is that first scene.
class GameBoot {
public:
    static void Start(engine::Engine& engine);
};
