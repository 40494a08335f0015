#pragma once
#include "engine/core/Prefab.h"

// One word's slots in a hint row, side by side; the container widens to its word.
class HintWordTemplate {
public:
    // Between two slots of a word.
    static constexpr float kSlotSpacing = 8.0f;

    static engine::Prefab Make();
};
