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
    // The goal: the player's total of the kind that completes the step.
    int numRequestComplete = 1;
    // The step's description shown to the player.
    std::string inforAchievement;
    // The step's number in its ladder, from 1; the next step is the ladder entry at this index.
    int level = 0;
    // The step's gold has been claimed.
    bool clickedReward = false;
    // The claim dialog has been queued for this step.
    bool showAchievement = false;
    // What the earlier steps of the ladder counted, carried on at each claim: the goal and the
    // progress shown are the player's total, this and numCurrentAchievement together.
    int numCountedBefore = 0;

    // The player's count of the kind so far.
    long long Total() const { return static_cast<long long>(numCountedBefore) + numCurrentAchievement; }
    int GetCurrentAchievement() const { return static_cast<int>(std::min<long long>(Total(), numRequestComplete)); }
    bool CheckCompleteAchievement() const { return Total() >= numRequestComplete; }
    // The goal is reached and its gold not taken yet. A claimed current step is the finished last
    // step of its ladder (a claim moves any other step on).
    bool Claimable() const { return CheckCompleteAchievement() && !clickedReward; }

    static constexpr auto kFields = std::make_tuple(
        engine::JsonField("achievementsType", &AchievementObject::achievementsType),
        engine::JsonField("numCurrentAchievement", &AchievementObject::numCurrentAchievement),
        engine::JsonField("numRequestComplete", &AchievementObject::numRequestComplete),
        engine::JsonField("inforAchievement", &AchievementObject::inforAchievement),
        engine::JsonField("level", &AchievementObject::level), engine::JsonField("clickedReward", &AchievementObject::clickedReward),
        engine::JsonField("showAchievement", &AchievementObject::showAchievement),
        engine::JsonField("numCountedBefore", &AchievementObject::numCountedBefore));
};
