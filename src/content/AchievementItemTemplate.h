#pragma once
#include "engine/core/Prefab.h"

// One row of the achievements list: the kind's picture on a tinted disc, its name and the current
// step's text, the progress bar with the player's count against the step's goal on it, the step's
// gold with a coin, and under the gold the claim button while the step is ready (a tick once the
// ladder is finished).
class AchievementItemTemplate {
public:
    static constexpr float kHeight = 250.0f;

    static engine::Prefab Make();
};
