#pragma once

namespace engine {
class Scene;
}

// A small scene made of the engine's parts: images, text, a button that animates the tiles and
// bursts particles, and a scrolling list. Shown until the game's own scenes exist.
class DemoScene {
public:
    static constexpr const char* kPath = "Scenes/Demo";
    static void Register();
    static void Build(engine::Scene& scene);
};
