/*
 * Turns the stored JSON text into a player record in two stages. Text that is empty, does not
 * parse or is no object ends the read with a reason; otherwise FromJson fills a record and names
 * the members it could not read. Three passes driven by tables then repair integers, flags and
 * dates in place. They consult the parsed document beside the record, because a value in the
 * record does not tell whether it was stored or missing. The record is copied into the result only
 * after the last pass.
 */
#include "game/core/PlayerRecordReader.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/io/JsonRecord.h"

namespace {

using Json = engine::JsonRecord::Json;

// The stored value as logged: compact, and cut short when long.
constexpr size_t kStoredExcerpt = 40;

// An integer member's range, and whether a value beyond it is clamped or replaced by fallback.
struct IntRange {
    // The JSON key, also matched against the unread list and kAlwaysStored, so its spelling must
    // agree with both.
    const char* name;
    int DataInGame::*member;
    // Both bounds are inclusive.
    int min;
    int max;
    // Where clamp is set, this serves only an unread value that is no JSON integer, such as a
    // string.
    int fallback;
    bool clamp;
};

struct BoolMember {
    const char* name;
    bool DataInGame::*member;
};

// The three members of a date, day first.
struct DateMembers {
    const char* names[3];
    // Parallel to names: Read takes indexes 0, 1 and 2 as day, month and year.
    int DataInGame::*members[3];
};

std::string StoredText(const Json& document, const char* name) {
    const auto found = document.find(name);
    if (found == document.end()) return "missing";
    // The replace handler substitutes invalid UTF-8, where the default strict one would throw in
    // the middle of a report.
    std::string text = found->dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > kStoredExcerpt ? text.substr(0, kStoredExcerpt) + "..." : text;
}

bool Contains(const engine::JsonRecord::Unread& unread, const char* name) {
    return std::find(unread.begin(), unread.end(), name) != unread.end();
}

// The members every stored record has held from the first: a record without one is damaged. A
// member added since is optional and reads as its zero value when missing.
constexpr const char* kAlwaysStored[] = {
    "gold",         "lastLevel",      "currentTheme",   "boosterShuffle", "boosterWordHintTile",    "boosterShowFullWord",
    "levelDaily",   "muteSound",      "muteMusic",      "dayGift",        "monthGift",              "yearGift",
    "dayChallenge", "monthChallenge", "yearChallenge",  "totalDay",       "newLevelDailyChallenge", "ProgressEarnReward",
    "wordHintTileShowPosition",
};

bool MissingWhereAlwaysStored(const Json& document, const char* name) {
    // A string_view is compared by its characters; two plain char pointers would be compared by
    // address.
    const std::string_view member = name;
    return !document.contains(name) && std::find(std::begin(kAlwaysStored), std::end(kAlwaysStored), member) != std::end(kAlwaysStored);
}

// The value an unreadable member is read as: an integer beyond int is clamped when the range
// clamps, anything else falls back.
int UnreadValue(const Json& stored, const IntRange& range) {
    if (!range.clamp || !stored.is_number_integer()) return range.fallback;
    // Unsigned is tested first because such a value may not fit long long. A stored gold of
    // 5000000000 gives max, and -5000000000 gives min.
    return stored.is_number_unsigned() || stored.get<long long>() > 0 ? range.max : range.min;
}

}  // namespace

PlayerRecordReader::Result PlayerRecordReader::Read(const std::string& text, int bonusStep, const DataInGame& newPlayer) {
    Result result;
    if (text.empty()) {
        result.unreadable = "an empty text";
        return result;
    }
    const std::optional<Json> document = engine::JsonRecord::ParseDocument(text);
    if (!document) {
        result.unreadable = "malformed JSON";
        return result;
    }
    // Valid JSON such as [] or 5 gets this far and is refused here as an array or a number.
    if (!document->is_object()) {
        result.unreadable = std::string("a JSON ") + document->type_name() + ", not an object";
        return result;
    }
    DataInGame record;
    engine::JsonRecord::Unread unread;
    engine::JsonRecord::FromJson(*document, record, unread);

    // A negative bonusStep counts as 0, since std::clamp requires that min does not exceed max.
    const IntRange ranges[] = {
        {"gold", &DataInGame::gold, 0, DataInGame::kMaxGold, 0, true},
        {"lastLevel", &DataInGame::lastLevel, 1, DataInGame::kMaxLevel, 1, false},
        {"currentTheme", &DataInGame::currentTheme, 0, INT_MAX, 0, false},
        {"boosterShuffle", &DataInGame::boosterShuffle, 0, DataInGame::kMaxBoosters, 0, true},
        {"boosterWordHintTile", &DataInGame::boosterWordHintTile, 0, DataInGame::kMaxBoosters, 0, true},
        {"boosterShowFullWord", &DataInGame::boosterShowFullWord, 0, DataInGame::kMaxBoosters, 0, true},
        {"levelDaily", &DataInGame::levelDaily, 0, DataInGame::kMaxLevel, 0, false},
        {"totalDay", &DataInGame::totalDay, 0, DataInGame::kMaxTotalDay, 0, false},
        {"ProgressEarnReward", &DataInGame::ProgressEarnReward, 0, std::max(bonusStep, 0), 0, true},
        {"wordHintTileShowPosition", &DataInGame::wordHintTileShowPosition, 0, DataInGame::kMaxWordHintTileShowPosition, 0, false},
        // Words in the jar stay in it: a count past the jar's is held just below paying.
        {"bonusJar", &DataInGame::bonusJar, 0, DataInGame::kBonusJarWords - 1, 0, true},
    };
    // The order of the tests matters: a missing or unread member may hold an in-range value in the
    // record, and a range test placed first would let it pass unlisted.
    for (const IntRange& range : ranges) {
        int& value = record.*range.member;
        if (MissingWhereAlwaysStored(*document, range.name)) {
            // Taken as it is: the new player's value is not checked against the range.
            value = newPlayer.*range.member;
        } else if (Contains(unread, range.name)) {
            value = UnreadValue(*document->find(range.name), range);
        } else if (value >= range.min && value <= range.max) {
            continue;
        } else {
            // A stored gold of -5 is clamped to 0, while a lastLevel of 0 takes its fallback, 1.
            value = range.clamp ? std::clamp(value, range.min, range.max) : range.fallback;
        }
        // Reached only after a replacement. The stored text comes from the document, so it still
        // shows the old value.
        result.problems.push_back({range.name, StoredText(*document, range.name), std::to_string(value)});
    }

    const BoolMember flags[] = {{"muteSound", &DataInGame::muteSound},
                                {"muteMusic", &DataInGame::muteMusic},
                                {"newLevelDailyChallenge", &DataInGame::newLevelDailyChallenge}};
    // Both values of a flag are valid, so only a missing or unread one is listed; an unread flag
    // keeps what FromJson left in the record.
    for (const BoolMember& flag : flags) {
        if (MissingWhereAlwaysStored(*document, flag.name)) {
            record.*flag.member = newPlayer.*flag.member;
        } else if (!Contains(unread, flag.name)) {
            continue;
        }
        result.problems.push_back({flag.name, StoredText(*document, flag.name), record.*flag.member ? "true" : "false"});
    }

    const DateMembers dates[] = {
        {{"dayGift", "monthGift", "yearGift"}, {&DataInGame::dayGift, &DataInGame::monthGift, &DataInGame::yearGift}},
        {{"dayChallenge", "monthChallenge", "yearChallenge"},
         {&DataInGame::dayChallenge, &DataInGame::monthChallenge, &DataInGame::yearChallenge}},
    };
    for (const DateMembers& date : dates) {
        int& day = record.*date.members[0];
        int& month = record.*date.members[1];
        int& year = record.*date.members[2];
        bool readable = true;
        // One missing or unread part spoils the whole date, even when the other two are good.
        for (const char* name : date.names) readable = readable && !Contains(unread, name) && !MissingWhereAlwaysStored(*document, name);
        const bool none = day == 0 && month == 0 && year == 0;
        // Three zeros mean no date and pass without the calendar check. A readable 31, 2, 2024
        // fails that check and is replaced.
        if (readable && (none || engine::DateTime::IsValidDate(year, month, day))) continue;
        std::string members;
        std::string stored;
        for (int i = 0; i < 3; ++i) {
            members += std::string(i > 0 ? ", " : "") + date.names[i];
            stored += (i > 0 ? ", " : "") + StoredText(*document, date.names[i]);
        }
        // The parts are cleared together, so no day is left beside a month it was not stored with,
        // and the date is listed as one problem.
        day = month = year = 0;
        result.problems.push_back({members, stored, "0, 0, 0 (no date)"});
    }
    result.record = record;
    return result;
}
