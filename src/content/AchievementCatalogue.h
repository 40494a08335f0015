#pragma once
#include <vector>

#include "game/screens/AchievementGroup.h"

// The shipped achievements: a ladder for every kind, in the order the list shows them, each step
// with its goal and text and each kind with its name and the gold of every step. The goals take
// days and weeks of play.
class AchievementCatalogue {
public:
    // At least this many steps on every ladder.
    static constexpr int kMinSteps = 5;

    static std::vector<AchievementGroup> Make();
};
