#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/SingletonComponent.h"

// The praise picture shown for half a second after each found word.
class TextShowEffect : public SingletonComponent<TextShowEffect> {
public:
    static constexpr float kShowTime = 0.5f;

    // Authored praise pictures, mildest first.
    std::vector<engine::Ref<engine::GameObject>> textEffects;

    // Shows picture index (the last one for any larger index) and hides every picture kShowTime
    // seconds later.
    void ShowTextEffect(int index);
    void HideImage();

private:
    // Outlives deactivation, like the engine's delayed call it stands for, so that a picture
    // never stays up when its screen closes meanwhile.
    static engine::Routine HideLater(engine::Ref<TextShowEffect> effect, float delay);
};
