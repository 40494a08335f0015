#pragma once
#include "game/services/Splash.h"

namespace engine {
class Scene;
}

// The game scene "Scenes/Game": one canvas with the screen manager and its screens (the menu, the
// pack list, the game screen and the achievements), the popup manager and its popups, the settings
// panel, the game session with the level catalogue and the starting player record, the template
// registry, the board effects, the sounds and the letter pictures.
class GameScene {
public:
    // The scene the splash loads.
    static constexpr const char* kPath = Splash::kGameScene;
    // The starting record of a new player.
    static constexpr int kStartingGold = 200;
    static constexpr int kStartingHints = 3;
    static constexpr int kStartingReveals = 2;
    static constexpr int kStartingShuffles = 1;
    // The screen the menu's achievements button opens.
    static constexpr const char* kAchievementsScreenId = "achievements";

    static void Register();
    static void Build(engine::Scene& scene);
};
