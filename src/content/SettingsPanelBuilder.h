#pragma once

class GameManager;
class SettingPopup;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The settings panel: the SettingPopup component with its switch pictures and store address, and
// the gear with its drop-down column of buttons that each screen header carries.
class SettingsPanelBuilder {
public:
    // The store page the rate button opens.
    static constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=com.quorvane.words.puzzle";

    // One header's panel: the gear and the column with its buttons (home only when asked for).
    struct Panel {
        engine::GameObject* gear = nullptr;
        engine::RectTransform* column = nullptr;
        engine::GameObject* music = nullptr;
        engine::GameObject* sound = nullptr;
        engine::GameObject* home = nullptr;
        engine::GameObject* chapters = nullptr;
        engine::GameObject* rate = nullptr;
    };

    // The SettingPopup on its own object under parent. Build it after the session, before the
    // screens whose headers carry its panels.
    static SettingPopup* Build(engine::GameObject* parent);

    // Puts the gear on the left end of header (a band along screen's top edge, pivot at its top) and
    // hangs the column, closed, below it as screen's last child so that it draws over the screen.
    // The buttons call settings; home also raises session's any-button event.
    static Panel AddPanel(engine::GameObject* screen, engine::RectTransform* header, SettingPopup& settings,
                          GameManager& session, bool withHome);
};
