#pragma once
#include "engine/core/Prefab.h"

// One row of the pack list: the pack's name and level range with its status badge (current,
// completed, or a shade with a lock), and below them the container of its level buttons, shown
// as far as the row is open.
class PackItemTemplate {
public:
    // The closed row: the header part only.
    static constexpr float kHeight = 220.0f;

    static engine::Prefab Make();
};
