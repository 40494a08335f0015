#pragma once
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "game/screens/AchievementObject.h"
#include "game/screens/AchievementsType.h"

// The live and stored state of one kind of achievement, stored as JSON with the members in this
// order.
struct AchievementData {
    // An AchievementsType value, stored as its number.
    int achievementsType = 0;
    std::string nameAchievement;
    int goldReward = 0;
    // Shown and counted now.
    bool isActive = false;
    // The current step.
    AchievementObject achievementObject;

    AchievementsType Type() const { return static_cast<AchievementsType>(achievementsType); }

    static constexpr auto kFields = std::make_tuple(
        engine::JsonField("achievementsType", &AchievementData::achievementsType),
        engine::JsonField("nameAchievement", &AchievementData::nameAchievement),
        engine::JsonField("goldReward", &AchievementData::goldReward), engine::JsonField("isActive", &AchievementData::isActive),
        engine::JsonField("achievementObject", &AchievementData::achievementObject));
};
