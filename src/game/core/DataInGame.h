#pragma once
#include <algorithm>
#include <tuple>

#include "engine/io/JsonRecord.h"

// The player record, stored as one JSON object with the members in this order. Every member has a
// valid range, given with it; PlayerRecordReader replaces a stored value outside it. Counts change
// only through Saturated, so that no win, reward or purchase can carry one out of its range.
struct DataInGame {
    // The coin balance: 0 … kMaxGold.
    int gold = 0;
    // The furthest play position reached, 1-based: 1 … kMaxLevel. It goes on counting past the
    // catalogue, whose levels are then replayed in order.
    int lastLevel = 0;
    // Kept, never read: 0 or more.
    int currentTheme = 0;
    // Boosters owned: 0 … kMaxBoosters each.
    int boosterShuffle = 0;
    int boosterWordHintTile = 0;
    int boosterShowFullWord = 0;
    // Position in the catalogue of the current daily-challenge level: 0 … kMaxLevel (a position
    // past the catalogue draws a level anew).
    int levelDaily = 0;
    bool muteSound = false;
    bool muteMusic = false;
    // Date of the last daily gift: a calendar date, or 0-0-0 for none.
    int dayGift = 0;
    int monthGift = 0;
    int yearGift = 0;
    // Daily-challenge date anchor: a calendar date, or 0-0-0 for no anchor yet (a year of 0).
    int dayChallenge = 0;
    int monthChallenge = 0;
    int yearChallenge = 0;
    // Whole days that must pass after the anchor before the next challenge opens: 0 … kMaxTotalDay.
    int totalDay = 0;
    bool newLevelDailyChallenge = false;
    // Levels won towards the next completion bonus: 0 … the session's COMPLETED_STAGES_EARN_GOLD,
    // which it reaches when a bonus is due.
    int ProgressEarnReward = 0;
    // Index, in the current layer's word list, of the word the next letter hint goes to:
    // 0 … kMaxWordHintTileShowPosition (a layer holds at most 25 letters).
    int wordHintTileShowPosition = 0;
    // Bonus words in the jar since it last paid: 0 … kBonusJarWords - 1. Optional on purpose: a
    // record stored before bonus words has no such member, and it reads as 0 without a warning.
    int bonusJar = 0;

    static constexpr int kMaxGold = 999'999'999;
    static constexpr int kMaxLevel = 999'999'999;
    static constexpr int kMaxBoosters = 999'999;
    static constexpr int kMaxTotalDay = 366;
    static constexpr int kMaxWordHintTileShowPosition = 24;
    // The bonus jar fills with kBonusJarWords words and then pays kBonusJarGold.
    static constexpr int kBonusJarWords = 10;
    static constexpr int kBonusJarGold = 25;

    // value + change held to min … max, without overflow.
    static constexpr int Saturated(int value, int change, int min, int max) {
        return static_cast<int>(std::clamp(static_cast<long long>(value) + change, static_cast<long long>(min), static_cast<long long>(max)));
    }

    static constexpr auto kFields = std::make_tuple(
        engine::JsonField("gold", &DataInGame::gold), engine::JsonField("lastLevel", &DataInGame::lastLevel),
        engine::JsonField("currentTheme", &DataInGame::currentTheme),
        engine::JsonField("boosterShuffle", &DataInGame::boosterShuffle),
        engine::JsonField("boosterWordHintTile", &DataInGame::boosterWordHintTile),
        engine::JsonField("boosterShowFullWord", &DataInGame::boosterShowFullWord),
        engine::JsonField("levelDaily", &DataInGame::levelDaily), engine::JsonField("muteSound", &DataInGame::muteSound),
        engine::JsonField("muteMusic", &DataInGame::muteMusic), engine::JsonField("dayGift", &DataInGame::dayGift),
        engine::JsonField("monthGift", &DataInGame::monthGift), engine::JsonField("yearGift", &DataInGame::yearGift),
        engine::JsonField("dayChallenge", &DataInGame::dayChallenge),
        engine::JsonField("monthChallenge", &DataInGame::monthChallenge),
        engine::JsonField("yearChallenge", &DataInGame::yearChallenge), engine::JsonField("totalDay", &DataInGame::totalDay),
        engine::JsonField("newLevelDailyChallenge", &DataInGame::newLevelDailyChallenge),
        engine::JsonField("ProgressEarnReward", &DataInGame::ProgressEarnReward),
        engine::JsonField("wordHintTileShowPosition", &DataInGame::wordHintTileShowPosition),
        engine::JsonField("bonusJar", &DataInGame::bonusJar));
};
