#pragma once

class GameManager;
class SettingPopup;

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

// The settings panel: the SettingPopup component with its switch pictures and store address, and
// the gear with its drop-down column of buttons that each screen header carries.
class SettingsPanelBuilder {
public:
    // The store page the rate button opens.
    static constexpr const char* kStoreAddress = "https://play.google.com/store/apps/details?id=com.quorvane.words.puzzle";

    // What a screen keeps of its header's panel: the gear, the column and the buttons it switches
    // (home only when asked for).
    struct Panel {
        engine::Button* gear = nullptr;
        engine::RectTransform* column = nullptr;
        engine::GameObject* home = nullptr;
        engine::GameObject* chapters = nullptr;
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
