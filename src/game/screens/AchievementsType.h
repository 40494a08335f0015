#pragma once
#include <optional>
#include <string>

// What an achievement counts.
enum class AchievementsType {
    USE_HINT_ONE_LETTER = 1,
    USE_HINT_FULL_LETTER = 2,
    USE_SHUFFLE = 3,
    BUY_HINT_ONE_LETTER = 4,
    BUY_HINT_FULL_LETTER = 5,
    BUY_SHUFFLE = 6,
    EARN_COIN = 7,
    WIN_GAME = 8,
    WIN_DAILY_GAME = 9,
    PLAYED = 10,
};

// The member name; the decimal value for a number that is no member.
std::string AchievementsTypeName(AchievementsType type);
// The member of that name; nullopt for any other text.
std::optional<AchievementsType> ParseAchievementsType(const std::string& name);
