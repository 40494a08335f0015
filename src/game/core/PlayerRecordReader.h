#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/DataInGame.h"

// Reads the stored text of the player record without touching the store. A text that is no record
// at all gives no record and the reason; otherwise every member outside its valid range (see
// DataInGame), of the wrong type, or missing, is replaced, each replacement listed, and the rest of
// the record kept as stored. Only a member added after the first records may be missing: it reads
// as its zero value.
class PlayerRecordReader {
public:
    // One replaced member.
    struct Problem {
        // The member; for a date, its three members.
        std::string member;
        // The stored JSON, or "missing".
        std::string stored;
        // The value read instead.
        std::string readAs;
    };
    struct Result {
        std::optional<DataInGame> record;
        // Why there is no record.
        std::string unreadable;
        // In member order.
        std::vector<Problem> problems;
    };

    // bonusStep is the number of levels per completion bonus, the top of ProgressEarnReward's range.
    // A missing member takes its value in newPlayer, a date missing a member 0-0-0. Integers beyond
    // a member's range are clamped where that keeps what the player earned (gold, boosters, an owed
    // completion bonus); other replacements take the member's default: lastLevel 1 (the caller may
    // know better), a date 0-0-0, everything else its zero value.
    static Result Read(const std::string& text, int bonusStep, const DataInGame& newPlayer);
};
