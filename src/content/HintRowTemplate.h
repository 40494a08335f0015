#pragma once
#include "engine/core/Prefab.h"

// One hint row: the words' slot groups side by side, centred.
class HintRowTemplate {
public:
    static constexpr float kHeight = 64.0f;
    // Between two words of a row.
    static constexpr float kWordSpacing = 34.0f;

    static engine::Prefab Make();
};
