// The player record reader over any text: every record it gives lies within the valid ranges, and
// it writes back to a text that reads the same with nothing to replace.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Clock.h"
#include "engine/io/JsonRecord.h"
#include "game/core/PlayerRecordReader.h"

namespace {

// Both reads and InRange use this one value, so a ProgressEarnReward of 0 to 10 passes, both ends
// included.
constexpr int kBonusStep = 10;
// The starting record of a new player.
const DataInGame kNewPlayer{200, 1, 0, 1, 3, 2, 0, false, false, 0, 0, 0, 0, 0, 0, 0, false, 0, 0};

bool Within(int value, int min, int max) { return value >= min && value <= max; }

// Three zeros mean no date. A partly zero date such as 0, 5, 2024 goes on to IsValidDate, which
// takes year, month, day, the reverse of the order here.
bool DateOrNone(int day, int month, int year) {
    return (day == 0 && month == 0 && year == 0) || engine::DateTime::IsValidDate(year, month, day);
}

// currentTheme has only a lower bound here, and lastLevel starts at 1 while levelDaily may be 0.
bool InRange(const DataInGame& r) {
    return Within(r.gold, 0, DataInGame::kMaxGold) && Within(r.lastLevel, 1, DataInGame::kMaxLevel) && r.currentTheme >= 0 &&
           Within(r.boosterShuffle, 0, DataInGame::kMaxBoosters) && Within(r.boosterWordHintTile, 0, DataInGame::kMaxBoosters) &&
           Within(r.boosterShowFullWord, 0, DataInGame::kMaxBoosters) && Within(r.levelDaily, 0, DataInGame::kMaxLevel) &&
           DateOrNone(r.dayGift, r.monthGift, r.yearGift) && DateOrNone(r.dayChallenge, r.monthChallenge, r.yearChallenge) &&
           Within(r.totalDay, 0, DataInGame::kMaxTotalDay) && Within(r.ProgressEarnReward, 0, kBonusStep) &&
           Within(r.wordHintTileShowPosition, 0, DataInGame::kMaxWordHintTileShowPosition);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built from pointer and size, so zero bytes within the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PlayerRecordReader::Result read = PlayerRecordReader::Read(text, kBonusStep, kNewPlayer);
    // Without a record, unreadable must hold the reason and problems must be empty.
    if (!read.record) {
        if (read.unreadable.empty() || !read.problems.empty()) std::abort();
        return 0;
    }
    if (!InRange(*read.record)) std::abort();
    const std::string written = engine::JsonRecord::ToString(*read.record);
    const PlayerRecordReader::Result again = PlayerRecordReader::Read(written, kBonusStep, kNewPlayer);
    // The record is tested first because the later terms dereference it. Comparing the written
    // texts covers every field that ToString writes.
    if (!again.record || !again.problems.empty() || engine::JsonRecord::ToString(*again.record) != written) std::abort();
    return 0;
}
