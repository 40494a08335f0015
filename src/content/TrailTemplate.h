#pragma once
#include "engine/core/Prefab.h"

// One flying trail of the full-board reveal: a glowing dot shedding sparks behind it.
class TrailTemplate {
public:
    // Flights per second.
    static constexpr float kSpeed = 1.5f;

    static engine::Prefab Make();
};
