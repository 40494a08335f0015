#pragma once
#include <string>
#include <vector>

#include "game/screens/AchievementGroup.h"

namespace achievement_test {

// An active ladder of kind whose step i needs goals[i], each step's text "<kind> <goal>".
inline AchievementGroup Ladder(AchievementsType kind, const std::vector<int>& goals, int gold = 50) {
    AchievementGroup group{kind, AchievementsTypeName(kind), gold, true, {}};
    for (size_t i = 0; i < goals.size(); ++i) {
        AchievementObject step;
        step.achievementsType = static_cast<int>(kind);
        step.numRequestComplete = goals[i];
        step.inforAchievement = AchievementsTypeName(kind) + " " + std::to_string(goals[i]);
        step.level = static_cast<int>(i) + 1;
        group.achievementObjects.push_back(step);
    }
    return group;
}

}  // namespace achievement_test
