/*
 * Translates achievement kinds to text and back by scanning one table in both directions, so a
 * name written by one function can be read by the other.
 */
#include "game/screens/AchievementsType.h"

#include <array>
#include <utility>

namespace {

// A new enum member needs a row here and a larger array size; without a row it prints as its
// number and cannot be parsed back.
constexpr std::array<std::pair<AchievementsType, const char*>, 10> kNames{{
    {AchievementsType::USE_HINT_ONE_LETTER, "USE_HINT_ONE_LETTER"},
    {AchievementsType::USE_HINT_FULL_LETTER, "USE_HINT_FULL_LETTER"},
    {AchievementsType::USE_SHUFFLE, "USE_SHUFFLE"},
    {AchievementsType::BUY_HINT_ONE_LETTER, "BUY_HINT_ONE_LETTER"},
    {AchievementsType::BUY_HINT_FULL_LETTER, "BUY_HINT_FULL_LETTER"},
    {AchievementsType::BUY_SHUFFLE, "BUY_SHUFFLE"},
    {AchievementsType::EARN_COIN, "EARN_COIN"},
    {AchievementsType::WIN_GAME, "WIN_GAME"},
    {AchievementsType::WIN_DAILY_GAME, "WIN_DAILY_GAME"},
    {AchievementsType::PLAYED, "PLAYED"},
}};

}  // namespace

std::string AchievementsTypeName(AchievementsType type) {
    for (const auto& [member, name] : kNames) {
        if (member == type) return name;
    }
    // A value of 42, for instance, gives "42", which ParseAchievementsType answers with nullopt.
    return std::to_string(static_cast<int>(type));
}

std::optional<AchievementsType> ParseAchievementsType(const std::string& name) {
    for (const auto& [member, memberName] : kNames) {
        if (name == memberName) return member;
    }
    return std::nullopt;
}
