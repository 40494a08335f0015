#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"

// A short notice of an achievement: shows its text and closes itself kShowTime later.
class AchievementPopUp : public Popup {
public:
    static constexpr const char* kId = "achievement";
    static constexpr float kShowTime = 3.0f;

    engine::Ref<engine::Text> infor;

    // inData holds the text.
    void OnShowing(const Values* inData) override;
};
