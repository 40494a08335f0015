#pragma once

namespace engine {
class Scene;
}

// The first scene: the game's name on its tiles over the board's background, as the menu shows
// it, and the Splash that hands over to the game scene.
class SplashScene {
public:
    static constexpr const char* kPath = "Scenes/Splash";

    static void Register();
    static void Build(engine::Scene& scene);
};
