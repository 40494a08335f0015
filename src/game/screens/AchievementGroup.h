#pragma once
#include <string>
#include <vector>

#include "game/screens/AchievementObject.h"
#include "game/screens/AchievementsType.h"

// One kind of achievement as authored with the scene: its name, the gold of each step and its
// ladder of steps in order.
struct AchievementGroup {
    AchievementsType achievementsType = AchievementsType::USE_HINT_ONE_LETTER;
    std::string nameAchievement;
    int goldReward = 0;
    // The kind is in use.
    bool isActive = false;
    std::vector<AchievementObject> achievementObjects;
};
