#pragma once
#include <algorithm>
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "game/screens/AchievementsType.h"

// One step of an achievement's ladder, stored as JSON with the members in this order.
struct AchievementObject {
    // An AchievementsType value, stored as its number.
    int achievementsType = 0;
    // Progress counted so far on this step.
    int numCurrentAchievement = 0;
    // The goal.
    int numRequestComplete = 1;
    // The step's description shown to the player.
    std::string inforAchievement;
    // The step's number in its ladder, from 1; the next step is the ladder entry at this index.
    int level = 0;
    // The step's gold has been claimed.
    bool clickedReward = false;
    // The claim dialog has been queued for this step.
    bool showAchievement = false;

    int GetCurrentAchievement() const { return std::min(numCurrentAchievement, numRequestComplete); }
    bool CheckCompleteAchievement() const { return numCurrentAchievement >= numRequestComplete; }
    // The goal is reached and its gold not taken yet. A claimed current step is the finished last
    // step of its ladder (a claim moves any other step on).
    bool Claimable() const { return CheckCompleteAchievement() && !clickedReward; }

    static constexpr auto kFields = std::make_tuple(
        engine::JsonField("achievementsType", &AchievementObject::achievementsType),
        engine::JsonField("numCurrentAchievement", &AchievementObject::numCurrentAchievement),
        engine::JsonField("numRequestComplete", &AchievementObject::numRequestComplete),
        engine::JsonField("inforAchievement", &AchievementObject::inforAchievement),
        engine::JsonField("level", &AchievementObject::level), engine::JsonField("clickedReward", &AchievementObject::clickedReward),
        engine::JsonField("showAchievement", &AchievementObject::showAchievement));
};
