#pragma once

class GameManager;
class GameScreenObj;
class SettingPopup;

namespace engine {
class Button;
class RectTransform;
}

// The game screen header's parts over its level lines: the bonus jar, and the gear and its column
// (music, sound, home, packs, rate), wired to the screen's settings fields.
class GameScreenHeaderBuilder {
public:
    // header: the game screen's header band (along the screen's top edge, pivot at its top).
    // Call it after the screen's other parts so that the open column draws over them. Returns the
    // gear.
    static engine::Button* Build(GameScreenObj& screen, engine::RectTransform* header, SettingPopup& settings, GameManager& session);
};
