#pragma once
#include <string>

class GameManager;
class MenuScreenObj;
class SettingPopup;

namespace engine {
class GameObject;
}

// The start screen "menu": the header with the settings gear, the game's name on a row of hex
// tiles, the play button over the level it starts, and a row of round buttons: the pack list, the
// achievements with their badge and the daily challenge. Every caption is in capitals.
class MenuScreenBuilder {
public:
    // The screen under canvas. The achievements button shows achievementsScreenId.
    static MenuScreenObj* Build(engine::GameObject* canvas, GameManager& session, SettingPopup& settings,
                                const std::string& achievementsScreenId);
    // The game's name on its row of tiles and the subtitle, placed in screen as on the menu (for the
    // splash).
    static void AddTitle(engine::GameObject* screen);
    // The menu header's settings gear (for LevelsScreenBuilder).
    static engine::GameObject* SettingsGear(const MenuScreenObj& menu);
};
