#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// The look the toasts share: a dark rounded band across the screen, in from its sides.
class ToastLook {
public:
    static constexpr float kMargin = 60.0f;

    // The band under parent, top units below the top of the screen, hidden; it takes no touches.
    static engine::Image* AddPanel(engine::GameObject* parent, float top, float height);
};
