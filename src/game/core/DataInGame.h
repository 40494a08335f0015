#pragma once
#include <tuple>

#include "engine/io/JsonRecord.h"

// The player record, stored as one JSON object with the members in this order.
struct DataInGame {
    int gold = 0;
    // The furthest play position reached, 1-based.
    int lastLevel = 0;
    int currentTheme = 0;
    int boosterShuffle = 0;
    int boosterWordHintTile = 0;
    int boosterShowFullWord = 0;
    // Position in the catalogue of the current daily-challenge level.
    int levelDaily = 0;
    bool muteSound = false;
    bool muteMusic = false;
    // Date of the last daily gift.
    int dayGift = 0;
    int monthGift = 0;
    int yearGift = 0;
    // Daily-challenge date anchor; a year of 0 means no anchor yet.
    int dayChallenge = 0;
    int monthChallenge = 0;
    int yearChallenge = 0;
    // Whole days that must pass after the anchor before the next challenge opens.
    int totalDay = 0;
    bool newLevelDailyChallenge = false;
    // Levels won towards the next completion bonus.
    int ProgressEarnReward = 0;
    // Index, in the current layer's word list, of the word the next letter hint goes to.
    int wordHintTileShowPosition = 0;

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
        engine::JsonField("wordHintTileShowPosition", &DataInGame::wordHintTileShowPosition));
};
