#pragma once

class AchievementScreenObj;
class GameManager;

namespace engine {
class GameObject;
}

// The achievements screen "achievements" with the shipped catalogue: a header with the back
// button and the title, and the scrolling list of achievement rows below it.
class AchievementScreenBuilder {
public:
    // The screen under canvas. settingsGear is the gear the screen hides while it is shown (the
    // menu's; may be null).
    static AchievementScreenObj* Build(engine::GameObject* canvas, GameManager& session, engine::GameObject* settingsGear);
};
