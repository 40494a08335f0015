/*
 * Builds the list of achievement groups from a fixed table: each row becomes one group, and each
 * goal in that row becomes one step with its own number and text. The table is set up on first use
 * and only read afterwards, while Make returns a new list on each call, so a caller can change its
 * list without altering the rows.
 */
#include "content/AchievementCatalogue.h"

#include <string>

namespace {

// One kind as authored: each step's text is before + goal + after.
struct Ladder {
    AchievementsType kind;
    const char* name;
    int gold;
    const char* before;
    const char* after;
    std::vector<int> goals;
};

const std::vector<Ladder>& Ladders() {
    // Rows fill Ladder by position, so their order must follow its fields. The blanks inside the
    // texts separate the words from the number, and a row needs at least kMinSteps goals.
    static const std::vector<Ladder> ladders{
        {AchievementsType::PLAYED, "Regular", 50, "Play ", " levels", {10, 50, 150, 400, 1000}},
        {AchievementsType::WIN_GAME, "Word winner", 60, "Win ", " levels", {10, 40, 120, 300, 800}},
        {AchievementsType::WIN_DAILY_GAME, "Daily champion", 100, "Win ", " daily challenges", {3, 7, 15, 30, 60, 120}},
        {AchievementsType::EARN_COIN, "Treasure hunter", 80, "Earn ", " coins", {500, 2500, 7500, 20000, 50000}},
        {AchievementsType::USE_HINT_ONE_LETTER, "Letter seeker", 40, "Use ", " letter hints", {10, 30, 75, 150, 300}},
        {AchievementsType::USE_HINT_FULL_LETTER, "Word finder", 50, "Use ", " word reveals", {5, 15, 40, 80, 150}},
        {AchievementsType::USE_SHUFFLE, "Shuffler", 30, "Shuffle the board ", " times", {10, 30, 75, 150, 300}},
        {AchievementsType::BUY_HINT_ONE_LETTER, "Hint collector", 40, "Buy ", " letter hints", {5, 15, 40, 80, 150}},
        {AchievementsType::BUY_HINT_FULL_LETTER, "Reveal collector", 50, "Buy ", " word reveals", {3, 10, 25, 50, 100}},
        {AchievementsType::BUY_SHUFFLE, "Shuffle collector", 30, "Buy ", " shuffles", {5, 15, 40, 80, 150}},
    };
    return ladders;
}

}  // namespace

std::vector<AchievementGroup> AchievementCatalogue::Make() {
    std::vector<AchievementGroup> groups;
    for (const Ladder& ladder : Ladders()) {
        // The reference stays valid through the inner loop because groups grows again only on the
        // next pass.
        AchievementGroup& group = groups.emplace_back();
        group.achievementsType = ladder.kind;
        group.nameAchievement = ladder.name;
        group.goldReward = ladder.gold;
        group.isActive = true;
        for (size_t index = 0; index < ladder.goals.size(); ++index) {
            AchievementObject& step = group.achievementObjects.emplace_back();
            step.achievementsType = static_cast<int>(ladder.kind);
            step.numRequestComplete = ladder.goals[index];
            // For the first row's goal 10 this joins "Play ", "10" and " levels" into "Play 10
            // levels".
            step.inforAchievement = ladder.before + std::to_string(ladder.goals[index]) + ladder.after;
            // Levels count from 1, so the goal at index 0 is level 1.
            step.level = static_cast<int>(index) + 1;
        }
    }
    return groups;
}
