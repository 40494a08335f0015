#pragma once

class GameManager;
class LevelsScreenObj;

namespace engine {
class GameObject;
}

// The pack list "levels": a header with the back button and the title, and the scrolling list of
// pack rows below it.
class LevelsScreenBuilder {
public:
    // The screen under canvas. settingsGear is the gear the list hides while it is shown (the
    // menu's; may be null).
    static LevelsScreenObj* Build(engine::GameObject* canvas, GameManager& session, engine::GameObject* settingsGear);
};
