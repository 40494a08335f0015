/*
 * Checks how a player's stored JSON record is read and repaired. A text that is no JSON object
 * gives no record and a reason; an object gives a record in which each damaged member is replaced
 * and listed as a problem. Most tests take the full record from EveryMemberSet, damage it, and
 * compare the whole result with the same record carrying the expected replacement, so a change to
 * any other member shows too. The new player's record passed to Read supplies the values for
 * members that are absent, while wrong values are replaced by limits or fixed values.
 */
#include "game/core/PlayerRecordReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace {

using Problem = PlayerRecordReader::Problem;

// The highest bonus progress Read accepts in these tests: a stored 10 is kept, and 11 is read as
// 10.
constexpr int kBonusStep = 10;
// The starting record of a new player.
const DataInGame kNewPlayer{200, 1, 0, 1, 3, 2, 0, false, false, 0, 0, 0, 0, 0, 0, 0, false, 0, 0};

// A record with every member set within its range.
DataInGame EveryMemberSet() {
    // The values are given by position, in the order DataInGame declares its members. None is 0 or
    // false, and each differs from the value kNewPlayer lists in the same place, so a member that
    // was replaced can't be mistaken for one that was kept.
    return DataInGame{100, 4, 2, 3, 4, 5, 6, true, true, 15, 3, 2024, 7, 8, 2023, 2, true, 9, 12, 3};
}

// The full record's text with one member's stored JSON replaced (or removed, for an empty value).
std::string WithMember(const std::string& member, const std::string& json) {
    // The change is made in the JSON and not in the struct, since an int or bool member could not
    // hold a text, a fraction or a number beyond its type.
    engine::JsonRecord::Json document = engine::JsonRecord::ToJson(EveryMemberSet());
    // An empty value can stand for removal because it is not valid JSON. To store an empty text, a
    // case would pass two quote characters.
    if (json.empty()) {
        document.erase(member);
    } else {
        document[member] = engine::JsonRecord::Json::parse(json);
    }
    return document.dump();
}

// Puts each problem on a line of its own, as in "gold: -5 -> 0". It serves as a failure message
// and also as the exact text some tests compare with, so its format matters to them.
std::string Describe(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems) text += p.member + ": " + p.stored + " -> " + p.readAs + "\n";
    return text;
}

TEST(PlayerRecordReaderTest, ATextThatIsNoRecordGivesNoRecordAndTheReason) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // An empty text has its own reason, apart from malformed JSON. One brace too many spoils the
    // whole text even though a complete object comes first, and valid JSON of another kind is
    // named by its type, including a text that merely contains braces.
    const std::vector<Case> cases = {
        {"", "an empty text"},
        {"{\"gold\":", "malformed JSON"},
        {"gold=5", "malformed JSON"},
        {"{\"gold\":5}}", "malformed JSON"},
        {"\xFF\xFE", "malformed JSON"},
        {"[]", "a JSON array, not an object"},
        {"17", "a JSON number, not an object"},
        {"null", "a JSON null, not an object"},
        {"\"{}\"", "a JSON string, not an object"},
    };
    for (const Case& c : cases) {
        const PlayerRecordReader::Result read = PlayerRecordReader::Read(c.text, kBonusStep, kNewPlayer);
        // On failure the record is empty and the reason set; the other tests check that there is a
        // record before they read from it.
        EXPECT_FALSE(read.record) << c.text;
        EXPECT_EQ(read.unreadable, c.reason) << c.text;
    }
}

TEST(PlayerRecordReaderTest, ARecordWithinItsRangesIsReadAsStored) {
    // Three records: an ordinary one, one with the lowest accepted values and one with the
    // highest. The lowest has level 1 and dates of 0, 0, 0, which count as no date. The limits
    // come from DataInGame's constants, so the test follows when those change.
    for (const DataInGame& record : {EveryMemberSet(), DataInGame{0, 1, 0, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, 0, 0, false, 0, 0},
                                     DataInGame{DataInGame::kMaxGold, DataInGame::kMaxLevel, 2147483647, DataInGame::kMaxBoosters,
                                                DataInGame::kMaxBoosters, DataInGame::kMaxBoosters, DataInGame::kMaxLevel, false, false,
                                                29, 2, 2024, 31, 12, 9999, DataInGame::kMaxTotalDay, false, kBonusStep,
                                                DataInGame::kMaxWordHintTileShowPosition}}) {
        const std::string text = engine::JsonRecord::ToString(record);
        const PlayerRecordReader::Result read = PlayerRecordReader::Read(text, kBonusStep, kNewPlayer);
        ASSERT_TRUE(read.record) << text;
        EXPECT_TRUE(read.problems.empty()) << Describe(read.problems);
        // Comparing the texts covers every member that is written, including any added later,
        // without naming them here.
        EXPECT_EQ(engine::JsonRecord::ToString(*read.record), text);
    }
}

// One damaged member at a time: the member is replaced as listed, the problem names it with what
// was stored, and every other member is kept.
TEST(PlayerRecordReaderTest, AMemberOutOfRangeOrOfTheWrongTypeIsReplacedAndTheRestKept) {
    struct Case {
        std::string member;
        std::string stored;  // JSON; empty for a missing member
        int readAs;
    };
    // Too large a value is not treated alike everywhere: gold of 2147483647 drops to its cap, but
    // lastLevel of 2147483647 becomes 1, and totalDay of 367 becomes 0. Numbers beyond 32 bits
    // must be judged at full size: 18446744073709551615 taken as a signed number would be -1, and
    // gold would read as 0 and not as the cap.
    const std::vector<Case> cases = {
        // The furthest level: replaced by the first, for the caller to rebuild.
        {"lastLevel", "\"6\"", 1},
        {"lastLevel", "6.5", 1},
        {"lastLevel", "1099511627776", 1},
        {"lastLevel", "-3", 1},
        {"lastLevel", "0", 1},
        {"lastLevel", "", 1},
        {"lastLevel", "null", 1},
        {"lastLevel", "2147483647", 1},
        {"lastLevel", "true", 1},
        // Gold and boosters keep what was earned, up to their caps.
        {"gold", "2147483647", DataInGame::kMaxGold},
        {"gold", "1099511627776", DataInGame::kMaxGold},
        {"gold", "18446744073709551615", DataInGame::kMaxGold},
        {"gold", "-5", 0},
        {"gold", "-1099511627776", 0},
        {"gold", "\"many\"", 0},
        {"gold", "12.5", 0},
        {"boosterShuffle", "-1", 0},
        {"boosterWordHintTile", "5000000000", DataInGame::kMaxBoosters},
        {"boosterShowFullWord", "[3]", 0},
        // A bonus beyond the step is owed once: it stays due.
        {"ProgressEarnReward", "25", kBonusStep},
        {"ProgressEarnReward", "11", kBonusStep},
        {"ProgressEarnReward", "-3", 0},
        {"ProgressEarnReward", "\"9\"", 0},
        {"currentTheme", "-1", 0},
        {"levelDaily", "-2", 0},
        {"levelDaily", "{}", 0},
        {"totalDay", "367", 0},
        {"totalDay", "-1", 0},
        {"wordHintTileShowPosition", "25", 0},
        {"wordHintTileShowPosition", "-7", 0},
        // Words in the bonus jar stay there, short of paying.
        {"bonusJar", "12", DataInGame::kBonusJarWords - 1},
        {"bonusJar", "-1", 0},
        {"bonusJar", "\"3\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " stored as " + (c.stored.empty() ? "nothing" : c.stored));
        const PlayerRecordReader::Result read = PlayerRecordReader::Read(WithMember(c.member, c.stored), kBonusStep, kNewPlayer);
        // The record is read through below, so an absent one has to end the test here.
        ASSERT_TRUE(read.record);
        // Exactly one problem shows that the damage to this member did not cause another to be
        // reported.
        ASSERT_EQ(read.problems.size(), 1u) << Describe(read.problems);
        EXPECT_EQ(read.problems[0].member, c.member);
        // The stored value is reported as JSON, so a text keeps its quotes ("6" is told from 6)
        // and a large number appears in full, not cut to an int.
        EXPECT_EQ(read.problems[0].stored, c.stored.empty() ? "missing" : engine::JsonRecord::Json::parse(c.stored).dump());
        EXPECT_EQ(read.problems[0].readAs, std::to_string(c.readAs));

        // The expected record differs from the full one in this member alone, so the comparison
        // also proves that the rest was kept.
        engine::JsonRecord::Json expected = engine::JsonRecord::ToJson(EveryMemberSet());
        expected[c.member] = c.readAs;
        EXPECT_EQ(engine::JsonRecord::ToJson(*read.record), expected);
    }
}

// The number 1 is not taken for true. All three flags are true in the full record, so false can
// only come from the replacement.
TEST(PlayerRecordReaderTest, AFlagOfTheWrongTypeReadsFalse) {
    for (const char* member : {"muteSound", "muteMusic", "newLevelDailyChallenge"}) {
        const PlayerRecordReader::Result read = PlayerRecordReader::Read(WithMember(member, "1"), kBonusStep, kNewPlayer);
        ASSERT_TRUE(read.record);
        EXPECT_EQ(Describe(read.problems), std::string(member) + ": 1 -> false\n");
        EXPECT_FALSE(engine::JsonRecord::ToJson(*read.record)[member].get<bool>()) << member;
    }
}

// Day, month and year are judged together: 29, 2 is kept with 2024 and refused with 2023. One bad
// part clears all three, because the parts left over would make a different date or none.
TEST(PlayerRecordReaderTest, ADateIsACalendarDateOrNoneAndIsReplacedWhole) {
    struct Case {
        const char* what;
        std::vector<std::string> stored;  // day, month, year
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a leap day", {"29", "2", "2024"}, true},
        {"none", {"0", "0", "0"}, true},
        {"no leap day", {"29", "2", "2023"}, false},
        {"month 13", {"1", "13", "2024"}, false},
        {"day 0", {"0", "3", "2024"}, false},
        {"year 0 with a day", {"7", "8", "0"}, false},
        {"year 10000", {"1", "1", "10000"}, false},
        {"negative", {"-1", "3", "2024"}, false},
        {"a text", {"\"15\"", "3", "2024"}, false},
        {"beyond int", {"15", "3", "5000000000"}, false},
    };
    const std::vector<std::vector<std::string>> dates = {{"dayGift", "monthGift", "yearGift"},
                                                         {"dayChallenge", "monthChallenge", "yearChallenge"}};
    for (const std::vector<std::string>& members : dates) {
        for (const Case& c : cases) {
            SCOPED_TRACE(members[0] + ": " + c.what);
            // Only one of the two dates is changed in each round, so the other stays valid and
            // adds no problem.
            engine::JsonRecord::Json document = engine::JsonRecord::ToJson(EveryMemberSet());
            for (size_t i = 0; i < 3; ++i) document[members[i]] = engine::JsonRecord::Json::parse(c.stored[i]);
            const PlayerRecordReader::Result read = PlayerRecordReader::Read(document.dump(), kBonusStep, kNewPlayer);
            ASSERT_TRUE(read.record);
            const engine::JsonRecord::Json record = engine::JsonRecord::ToJson(*read.record);
            if (c.kept) {
                EXPECT_TRUE(read.problems.empty()) << Describe(read.problems);
                for (size_t i = 0; i < 3; ++i) EXPECT_EQ(record[members[i]], document[members[i]]);
                continue;
            }
            ASSERT_FALSE(read.problems.empty());
            // The date's problem is looked for at the end of the list and covers all three members
            // in a single entry.
            const Problem& date = read.problems.back();
            EXPECT_EQ(date.member, members[0] + ", " + members[1] + ", " + members[2]);
            // The parts are listed as stored, before any was cleared, so the text case reads "15",
            // 3, 2024 with its quotes.
            EXPECT_EQ(date.stored, c.stored[0] + ", " + c.stored[1] + ", " + c.stored[2]);
            EXPECT_EQ(date.readAs, "0, 0, 0 (no date)");
            for (size_t i = 0; i < 3; ++i) EXPECT_EQ(record[members[i]], 0) << members[i];
            EXPECT_EQ(record["gold"], 100) << "the rest is kept";
        }
    }
}

TEST(PlayerRecordReaderTest, UnknownMembersAreIgnored) {
    engine::JsonRecord::Json document = engine::JsonRecord::ToJson(EveryMemberSet());
    // The value is an object, to show that an unknown member may hold any kind of JSON without
    // being reported or affecting the others.
    document["unknown"] = {{"a", 1}};
    const PlayerRecordReader::Result read = PlayerRecordReader::Read(document.dump(), kBonusStep, kNewPlayer);
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.problems.empty()) << Describe(read.problems);
    EXPECT_EQ(engine::JsonRecord::ToJson(*read.record), engine::JsonRecord::ToJson(EveryMemberSet()));
}

// Every record ever stored holds these members: one missing is damaged, and reads as a new
// player's (a date missing a member as none, the furthest level as the first, for the caller to
// rebuild).
TEST(PlayerRecordReaderTest, AMissingMemberIsReplacedByTheNewPlayersValueAndListed) {
    struct Case {
        std::string member;
        std::string readAs;
        // Members the replacement sets; the member itself when empty.
        std::vector<std::string> replaced;
    };
    // An absent member is treated differently from a wrong one: without gold the record gets the
    // new player's 200, whereas gold stored as a text reads as 0. A date does not follow the new
    // player's record member by member; without monthChallenge all three parts of that date become
    // 0.
    const std::vector<Case> cases = {
        {"gold", "200", {}}, {"boosterShuffle", "1", {}}, {"boosterWordHintTile", "3", {}}, {"boosterShowFullWord", "2", {}},
        {"lastLevel", "1", {}}, {"currentTheme", "0", {}}, {"levelDaily", "0", {}}, {"totalDay", "0", {}},
        {"ProgressEarnReward", "0", {}}, {"wordHintTileShowPosition", "0", {}},
        {"muteSound", "false", {}}, {"muteMusic", "false", {}}, {"newLevelDailyChallenge", "false", {}},
        {"dayGift", "0, 0, 0 (no date)", {"dayGift", "monthGift", "yearGift"}},
        {"yearGift", "0, 0, 0 (no date)", {"dayGift", "monthGift", "yearGift"}},
        {"monthChallenge", "0, 0, 0 (no date)", {"dayChallenge", "monthChallenge", "yearChallenge"}},
    };
    const engine::JsonRecord::Json newPlayer = engine::JsonRecord::ToJson(kNewPlayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " missing");
        const PlayerRecordReader::Result read = PlayerRecordReader::Read(WithMember(c.member, ""), kBonusStep, kNewPlayer);
        ASSERT_TRUE(read.record);
        ASSERT_EQ(read.problems.size(), 1u) << Describe(read.problems);
        // Searched for and not compared, because a date's problem names all three members, of
        // which only one is absent here. The same holds for the stored text on the next line.
        EXPECT_NE(read.problems[0].member.find(c.member), std::string::npos) << read.problems[0].member;
        EXPECT_NE(read.problems[0].stored.find("missing"), std::string::npos) << read.problems[0].stored;
        EXPECT_EQ(read.problems[0].readAs, c.readAs);

        engine::JsonRecord::Json expected = engine::JsonRecord::ToJson(EveryMemberSet());
        // No list means only the member itself changes, to the new player's value; a list means a
        // date, whose parts all become 0.
        if (c.replaced.empty()) {
            expected[c.member] = newPlayer[c.member];
        } else {
            for (const std::string& member : c.replaced) expected[member] = 0;
        }
        EXPECT_EQ(engine::JsonRecord::ToJson(*read.record), expected);
    }
}

// A record stored before bonus words has no jar: an empty one, and nothing to repair.
TEST(PlayerRecordReaderTest, ARecordWithoutTheBonusJarReadsItEmptyWithoutAProblem) {
    // The jar is the one member that may be absent without a problem. When it is present it is
    // checked like the others: -1 or a text reads as 0 and is reported.
    const PlayerRecordReader::Result read = PlayerRecordReader::Read(WithMember("bonusJar", ""), kBonusStep, kNewPlayer);
    ASSERT_TRUE(read.record);
    EXPECT_TRUE(read.problems.empty()) << Describe(read.problems);
    EXPECT_EQ(read.record->bonusJar, 0);
}

TEST(PlayerRecordReaderTest, SeveralProblemsAreListedInMemberOrder) {
    engine::JsonRecord::Json document = engine::JsonRecord::ToJson(EveryMemberSet());
    // The members are set in another order than the one expected below, where the numbers come
    // first and the flag last, so the listing can't simply follow the order of these lines.
    document["wordHintTileShowPosition"] = -1;
    document["gold"] = -5;
    document["muteMusic"] = "no";
    document["lastLevel"] = "6";
    const PlayerRecordReader::Result read = PlayerRecordReader::Read(document.dump(), kBonusStep, kNewPlayer);
    ASSERT_TRUE(read.record);
    EXPECT_EQ(Describe(read.problems), "gold: -5 -> 0\nlastLevel: \"6\" -> 1\nwordHintTileShowPosition: -1 -> 0\nmuteMusic: \"no\" -> false\n");
}

TEST(PlayerRecordReaderTest, TheTopOfTheBonusProgressIsTheStep) {
    struct Case {
        int step;
        int stored;
        int readAs;
    };
    // The step given to Read is the limit, not a fixed 10: a stored 15 is kept with a step of 20,
    // and 6 becomes 5 with a step of 5. A step of 0 or -2 makes the limit 0, so the progress never
    // turns negative.
    for (const Case& c : {Case{5, 5, 5}, Case{5, 6, 5}, Case{20, 15, 15}, Case{0, 1, 0}, Case{-2, 3, 0}}) {
        const PlayerRecordReader::Result read = PlayerRecordReader::Read(WithMember("ProgressEarnReward", std::to_string(c.stored)), c.step, kNewPlayer);
        ASSERT_TRUE(read.record);
        EXPECT_EQ(read.record->ProgressEarnReward, c.readAs) << c.stored << " with a step of " << c.step;
        // A problem is expected only where the value changed, so a value equal to the step, 5 with
        // a step of 5, must pass without one.
        EXPECT_EQ(read.problems.size(), c.stored == c.readAs ? 0u : 1u);
    }
}

}  // namespace
