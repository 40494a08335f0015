#pragma once
#include "engine/core/Prefab.h"

// One letter slot of a hint row: an inset square that, once filled, shows a raised honey face with
// the letter picture.
class HintSlotTemplate {
public:
    static constexpr float kSize = 60.0f;

    static engine::Prefab Make();
};
