#pragma once

class GameManager;
class GameScreenObj;
class SettingPopup;

namespace engine {
class GameObject;
}

// The game screen "game": the header with the level lines and the gold display, the hint rows, the
// spelled-word display, the praise pictures, the board tray with the layers manager and the three
// booster buttons, the notice for a level that cannot be played, and the settings gear with its
// column in the header. It wires the session's scene fields to its parts.
class GameScreen {
public:
    static GameScreenObj* Build(engine::GameObject* canvas, GameManager& session, SettingPopup& settings);
};
