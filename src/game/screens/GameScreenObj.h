#pragma once
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "game/framework/ScreenObj.h"
#include "game/screens/SettingsButtonColumn.h"

// The board screen "game": what happens around the board when the screen is shown and hidden,
// and the buttons its settings panel offers there.
class GameScreenObj : public ScreenObj {
public:
    static constexpr const char* kId = "game";
    // Screens at least this wide for their height lose the top spacer.
    static constexpr float kTopLimitMaxAspect = 0.56f;

    // Buttons of the settings panel, the panel's button column and a spacer at the top of the board.
    engine::Ref<engine::GameObject> _chaptersButton;
    engine::Ref<engine::GameObject> _homeButton;
    engine::Ref<engine::RectTransform> _settingsButtonContainer;
    engine::Ref<engine::GameObject> _topLimit;

    // Applies the packs switch, drops the top spacer on wide screens and fits the screen.
    void Awake() override;
    void OnDestroy() override;
    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void ShowScreenAnalytics() override;

    // Shows or hides a button of the settings panel; the column keeps one share per button shown.
    void EnableSettingsButton(engine::GameObject* button, bool show);
    // Lays the screen over the whole canvas; or, when a notch or the system bars take part of the
    // screen's height, where the bands do not fit, at the canvas's reference size, centred and
    // scaled down whole to the width, which keeps it clear of them. Runs again when the screen
    // changes.
    void FitToScreen();

private:
    // Measured on first use, before any button is switched.
    std::optional<SettingsButtonColumn> column_;
};
