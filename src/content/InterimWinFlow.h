#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"

// Stands in for the win popup "win" until it is built: when shown it advances and stores the
// player's progress as the win popup does, marks the level won, celebrates for a moment and starts
// the next level. Once every level of the catalogue is won, it leads through the catalogue again,
// one level after the other.
class InterimWinFlow : public Popup {
public:
    static constexpr const char* kId = "win";
    // From the popup's opening to the next level's start.
    static constexpr float kCelebrationTime = 1.4f;

    // The win particle effect: every particle system under it throws one burst.
    engine::Ref<engine::GameObject> effWin;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> detailText;

    void OnShowing(const Values* inData) override;

    // The popup's object under parent, inactive until shown.
    static InterimWinFlow* Build(engine::GameObject* parent);

private:
    // The progress of the win popup: the level counts once, towards the completion bonus too.
    void AdvanceProgress();
    // Closes the popup and starts the next level.
    void StartNextLevel();
};
