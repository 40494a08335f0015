#pragma once
#include "engine/core/Prefab.h"

// One row of the achievements list: the kind's picture on a tinted disc, its name and the current
// step's text, the progress bar with "x/y" on it, the gold with a coin, and the claim button, lit
// while the step can be claimed (a tick once the ladder is finished).
class AchievementItemTemplate {
public:
    static constexpr float kHeight = 250.0f;

    static engine::Prefab Make();
};
