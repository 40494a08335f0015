#include "game/core/GraphicTint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/framework/UIAnimation.h"

void GraphicTint::To(engine::Graphic* graphic, engine::Color colour, float duration, float delay) {
    if (graphic == nullptr) return;
    // At once with no tween to override: no tween needed.
    if (duration <= 0.0f && UIAnimation::GetAnimation(graphic->gameObject, UIAnimation::Type::Color) == nullptr) {
        graphic->color = colour;
        return;
    }
    delay = std::clamp(delay, 0.0f, duration);
    UIAnimation* tint = UIAnimation::Color(graphic, colour, duration - delay);
    tint->startDelay = delay;
    tint->style = UIAnimation::Style::EaseOut;
    // Writes the start value at once, which for no duration is the end value.
    tint->startOnFirstFrame = true;
    tint->Play();
}
