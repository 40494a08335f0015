/*
 * Checks LevelProgress::Read, which takes a level's stored text and its word list and gives back
 * one record per listed word, with messages about what it had to change. The tables of cases build
 * the stored text with Record and Stored, or spell it out where its shape is itself the point.
 * Check then reads it and compares the records and the messages. The last test starts from records
 * instead: it writes them with JsonArray::ToJson and expects the reader to return them without a
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/JsonArray.h"
#include "game/core/LevelProgress.h"

namespace {

// A stored record as the game writes it.
std::string Record(const std::string& word, const std::string& hintShow, const std::string& completed) {
    // Only the word gets quotes. The other two arguments go in as raw JSON, so a case can store a
    // text, null or 1.5 where a number belongs. Nothing is escaped: a quote or backslash in the
    // word would break the record.
    return R"({"word":")" + word + R"(","hintShow":)" + hintShow + R"(,"completed":)" + completed + "}";
}

std::string Stored(const std::vector<std::string>& records) {
    // The comma goes in front of each record but the first, so no records give an empty array and
    // two give a single comma between them.
    std::string text = R"({"private_ad":[)";
    for (size_t i = 0; i < records.size(); ++i) text += (i == 0 ? "" : ",") + records[i];
    return text + "]}";
}

// One row of a table: the inputs of a read and its full result. An empty fixes list is a demand
// too, namely that the reader reports nothing.
struct Case {
    const char* what;
    std::vector<std::string> words;
    std::string stored;
    // The records read, word by word: hintShow and completed.
    std::vector<WordData> records;
    std::vector<std::string> fixes;
};

// The traces add the case's name and the record's index to a failure, since the lines below are
// shared by all the tables.
void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    const LevelProgress progress = LevelProgress::Read(c.stored, c.words);
    // Must hold before the loop indexes both lists. A failed ASSERT leaves only this function, so
    // the caller's loop goes on to its next case.
    ASSERT_EQ(progress.records.size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(progress.records[i].word, c.records[i].word);
        EXPECT_EQ(progress.records[i].hintShow, c.records[i].hintShow);
        EXPECT_EQ(progress.records[i].completed, c.records[i].completed);
    }
    // Compares the messages by exact wording and order, so rewording one in the reader means
    // changing the tables here.
    EXPECT_EQ(progress.fixes, c.fixes);
}

// Both words have three letters, which makes 3 the highest hintShow the cases below accept.
const std::vector<std::string> kCatDog = {"CAT", "DOG"};

// A whole number is clamped to 0 up to the word's letter count, with a message when that changes
// it: 4 for CAT reads as 3, -1 as 0. Anything else that is stored, null included, reads as 0 with
// a message, while a member that is absent reads as zero without one.
TEST(LevelProgress, AStoredHintShowIsKeptWithinZeroAndTheWordsLetters) {
    // The big numbers catch narrowing before the clamp. 1099511627776 is 2^40, whose low 32 bits
    // are zero, so a 32-bit cut would give 0 instead of 3; 18446744073709551615 would turn into -1
    // as a signed 64-bit value and also end at 0. The accented word has three letters in five
    // UTF-8 bytes, so a limit counted in bytes would let its 5 through.
    const std::vector<Case> cases = {
        {"in range", kCatDog, Stored({Record("CAT", "2", "false"), Record("DOG", "0", "true")}),
         {{"CAT", 2, false}, {"DOG", 0, true}}, {}},
        {"every letter revealed", kCatDog, Stored({Record("CAT", "3", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 3, false}, {"DOG", 0, false}}, {}},
        {"-1", kCatDog, Stored({Record("CAT", "-1", "false"), Record("DOG", "1", "false")}),
         {{"CAT", 0, false}, {"DOG", 1, false}}, {"hintShow -1 of 'CAT' read as 0"}},
        {"-2^31", kCatDog, Stored({Record("CAT", "-2147483648", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 0, false}, {"DOG", 0, false}}, {"hintShow -2147483648 of 'CAT' read as 0"}},
        {"more than the word's letters", kCatDog, Stored({Record("CAT", "4", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 3, false}, {"DOG", 0, false}}, {"hintShow 4 of 'CAT' read as 3"}},
        {"past the 32-bit range", kCatDog, Stored({Record("CAT", "1099511627776", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 3, false}, {"DOG", 0, false}}, {"hintShow 1099511627776 of 'CAT' read as 3"}},
        {"past the 64-bit signed range", kCatDog, Stored({Record("CAT", "18446744073709551615", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 3, false}, {"DOG", 0, false}}, {"hintShow 18446744073709551615 of 'CAT' read as 3"}},
        {"letters, not bytes", {"\xC3\x89T\xC3\x89"}, Stored({Record("\xC3\x89T\xC3\x89", "5", "false")}),
         {{"\xC3\x89T\xC3\x89", 3, false}}, {"hintShow 5 of '\xC3\x89T\xC3\x89' read as 3"}},
        {"a text", kCatDog, Stored({Record("CAT", R"("2")", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 0, false}, {"DOG", 0, false}}, {"hintShow of 'CAT' is not a whole number, read as 0"}},
        {"a fraction", kCatDog, Stored({Record("CAT", "1.5", "false"), Record("DOG", "null", "false")}),
         {{"CAT", 0, false}, {"DOG", 0, false}},
         {"hintShow of 'CAT' is not a whole number, read as 0", "hintShow of 'DOG' is not a whole number, read as 0"}},
        {"completed not a boolean", kCatDog, Stored({Record("CAT", "0", "1"), Record("DOG", "0", "true")}),
         {{"CAT", 0, false}, {"DOG", 0, true}}, {"completed of 'CAT' is not true or false, read as false"}},
        {"missing members read as zero", kCatDog, R"({"private_ad":[{"word":"CAT"},{"word":"DOG","completed":true}]})",
         {{"CAT", 0, false}, {"DOG", 0, true}}, {}},
    };
    for (const Case& c : cases) Check(c);
}

// The result follows the word list in length and order, whatever was stored. Each listed word
// takes the first unused stored record with exactly its spelling; leftover records are dropped and
// unmatched words start at zero. So CAT stored twice but listed once keeps the first record, and
// CAT listed twice but stored once starts anew at its second place.
TEST(LevelProgress, TheWordListIsTheTruthAndItsOrderIsKept) {
    // Drops are reported before additions, each in one message that joins its words. Only the
    // first eight dropped words are named: ten strangers give eight names and "and 2 more". An
    // object without the array reads like one whose array is empty.
    const std::vector<Case> cases = {
        {"stored words not in the list are dropped", kCatDog,
         Stored({Record("CAT", "1", "true"), Record("OWL", "0", "true"), Record("DOG", "0", "false"), Record("BAT", "2", "false")}),
         {{"CAT", 1, true}, {"DOG", 0, false}}, {"dropped 'OWL', 'BAT'"}},
        {"list words missing from the record start not found", {"CAT", "BRAN", "DOG"},
         Stored({Record("CAT", "0", "true"), Record("DOG", "1", "false")}),
         {{"CAT", 0, true}, {"BRAN", 0, false}, {"DOG", 1, false}}, {"added 'BRAN'"}},
        {"a word stored twice counts once", kCatDog,
         Stored({Record("CAT", "0", "true"), Record("CAT", "2", "false"), Record("DOG", "0", "false")}),
         {{"CAT", 0, true}, {"DOG", 0, false}}, {"dropped 'CAT'"}},
        {"a word listed twice takes a record each", {"CAT", "DOG", "CAT"},
         Stored({Record("CAT", "0", "true"), Record("DOG", "0", "false")}),
         {{"CAT", 0, true}, {"DOG", 0, false}, {"CAT", 0, false}}, {"added 'CAT'"}},
        {"reordered", {"CAT", "DOG", "OWL"},
         Stored({Record("OWL", "1", "false"), Record("CAT", "0", "true"), Record("DOG", "2", "false")}),
         {{"CAT", 0, true}, {"DOG", 2, false}, {"OWL", 1, false}}, {"put back in the list's order"}},
        {"renamed: dropped and added together", {"CAT", "BRAN"},
         Stored({Record("CAT", "0", "true"), Record("BRAIN", "0", "true")}),
         {{"CAT", 0, true}, {"BRAN", 0, false}}, {"dropped 'BRAIN'", "added 'BRAN'"}},
        {"words compare exactly", {"CAT"}, Stored({Record("cat", "0", "true")}),
         {{"CAT", 0, false}}, {"dropped 'cat'", "added 'CAT'"}},
        {"an empty array", kCatDog, R"({"private_ad":[]})", {{"CAT", 0, false}, {"DOG", 0, false}}, {"added 'CAT', 'DOG'"}},
        {"no array", kCatDog, R"({"other":1})", {{"CAT", 0, false}, {"DOG", 0, false}}, {"added 'CAT', 'DOG'"}},
        {"elements that are no records", kCatDog, R"({"private_ad":[5,{"word":"CAT","completed":true},"DOG",null]})",
         {{"CAT", 0, true}, {"DOG", 0, false}},
         {"dropped a value that is no record, a value that is no record, a value that is no record", "added 'DOG'"}},
        {"a long list of strangers is named in part", {"CAT"},
         Stored({Record("A", "0", "false"), Record("B", "0", "false"), Record("C", "0", "false"), Record("D", "0", "false"),
                 Record("E", "0", "false"), Record("F", "0", "false"), Record("G", "0", "false"), Record("H", "0", "false"),
                 Record("I", "0", "false"), Record("J", "0", "false"), Record("CAT", "0", "true")}),
         {{"CAT", 0, true}}, {"dropped 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H' and 2 more"}},
        {"no words in the list", {}, Stored({Record("CAT", "0", "true")}), {}, {"dropped 'CAT'"}},
    };
    for (const Case& c : cases) Check(c);
}

// An empty text is the normal state before anything is stored and brings no message. Any other
// text here brings a single message and nothing is salvaged from it, not even the completed CAT in
// the bare array.
TEST(LevelProgress, TextThatIsNoProgressRecordReadsAsNoProgress) {
    const std::vector<Case> cases = {
        {"nothing stored", kCatDog, "", {{"CAT", 0, false}, {"DOG", 0, false}}, {}},
        {"the array is not an array", kCatDog, R"({"private_ad":{"word":"CAT"}})", {{"CAT", 0, false}, {"DOG", 0, false}},
         {"unreadable, read as no progress"}},
        {"an array, not an object", kCatDog, R"([{"word":"CAT","completed":true}])", {{"CAT", 0, false}, {"DOG", 0, false}},
         {"unreadable, read as no progress"}},
        {"cut short", kCatDog, R"({"private_ad":[{"word":"CAT","completed":tr)", {{"CAT", 0, false}, {"DOG", 0, false}},
         {"unreadable, read as no progress"}},
        {"not JSON", kCatDog, "not json", {{"CAT", 0, false}, {"DOG", 0, false}}, {"unreadable, read as no progress"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(LevelProgress, WhatTheGameWritesReadsBackUnchanged) {
    // CAT appears twice with different values, so the two records must come back in their stored
    // order. Its 3 sits right at the letter limit, and the accented word takes the round trip
    // through UTF-8.
    const std::vector<WordData> records = {{"CAT", 1, false}, {"DOG", 0, true}, {"CAT", 3, true}, {"\xC3\x89T\xC3\x89", 2, false}};
    std::vector<std::string> words;
    for (const WordData& record : records) words.push_back(record.word);
    const LevelProgress progress = LevelProgress::Read(JsonArray::ToJson(records), words);
    EXPECT_TRUE(progress.fixes.empty());
    // Comparing the written text covers each member the writer stores in one step.
    EXPECT_EQ(JsonArray::ToJson(progress.records), JsonArray::ToJson(records));
}

}  // namespace
