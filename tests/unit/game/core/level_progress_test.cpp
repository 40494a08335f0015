/*
 * Checks how a level's stored progress is read against the level's word list, repaired where it is
 * damaged, and written back. Most tests are tables of cases that go through Check, which reads the
 * stored text and compares the word records, the repairs and the layers' variants. Repairs are
 * compared as exact texts in order, so their wording and sequence are pinned too. The later tests
 * feed what ToJson writes back into Read, to show that a round trip changes nothing. Bonus words
 * have a table of their own, since Case has no field for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/JsonArray.h"
#include "game/core/LevelProgress.h"

namespace {

// A stored record as the game writes it.
std::string Record(const std::string& word, const std::string& hintShow, const std::string& completed) {
    // hintShow and completed go in as raw JSON, so a case can store a value of the wrong type,
    // such as "2" in quotes or null. The word is put between quotes without escaping, so it must
    // hold no quote or backslash.
    return R"({"word":")" + word + R"(","hintShow":)" + hintShow + R"(,"completed":)" + completed + "}";
}

std::string Stored(const std::vector<std::string>& records) {
    // Built by hand and not with JsonArray::ToJson, because the cases need records that a WordData
    // could not hold.
    std::string text = R"({"private_ad":[)";
    // The comma goes before each record but the first, so no records give {"private_ad":[]}, which
    // is still valid JSON.
    for (size_t i = 0; i < records.size(); ++i) text += (i == 0 ? "" : ",") + records[i];
    return text + "]}";
}

// The stored progress with the layers' variants after the records, as the game writes them.
std::string WithVariants(const std::string& stored, const std::string& layerVariants) {
    // Cuts the closing brace, adds the member and closes the object again: {"private_ad":7} with
    // [1,2] becomes {"private_ad":7,"layerVariants":[1,2]}. The stored text must therefore end in
    // its brace, with nothing after it.
    return stored.substr(0, stored.size() - 1) + R"(,"layerVariants":)" + layerVariants + "}";
}

// The variants each layer may play.
constexpr int kVariants = 10;

// One row of a table: the stored text and the level's words go in, the other fields are what Read
// must give. The rows are filled by position, so a new field belongs at the end with a default, as
// layerVariants has.
struct Case {
    const char* what;
    std::vector<std::string> words;
    std::string stored;
    // The records read, word by word: hintShow and completed.
    std::vector<WordData> records;
    // The exact repair texts in the order they are reported. Empty means the text must be read
    // without any repair.
    std::vector<std::string> fixes;
    // Left out by the cases about words, which then also require that no variants are read.
    std::vector<int> layerVariants = {};
};

// Reads one case and compares the result field by field. The traces put the case's name and the
// record's index into each failure message.
void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    const LevelProgress progress = LevelProgress::Read(c.stored, c.words, kVariants);
    // The loop below indexes both lists, so a differing size has to stop here. The assertion
    // returns from Check alone, so the caller's loop goes on with its next case.
    ASSERT_EQ(progress.records.size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(progress.records[i].word, c.records[i].word);
        EXPECT_EQ(progress.records[i].hintShow, c.records[i].hintShow);
        EXPECT_EQ(progress.records[i].completed, c.records[i].completed);
    }
    EXPECT_EQ(progress.fixes, c.fixes);
    EXPECT_EQ(progress.layerVariants, c.layerVariants);
}

const std::vector<std::string> kCatDog = {"CAT", "DOG"};

// A whole number outside the range goes to the nearer end: for CAT, -1 reads as 0 and 4 as 3. A
// value that is no whole number reads as 0 and is reported, and null counts as such a value, while
// an absent member reads as 0 silently.
TEST(LevelProgress, AStoredHintShowIsKeptWithinZeroAndTheWordsLetters) {
    // The large numbers catch narrowing before the comparison: 1099511627776 is 2^40, whose low 32
    // bits are all 0, and 18446744073709551615 would turn into -1 as a signed 64-bit number. Both
    // would then read as 0 and not as 3. The accented word has 3 letters in 5 bytes, so a stored 5
    // would pass if bytes were counted.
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

// The result has one record for each listed word, in the list's order. Records are matched by
// exact word, each used once: with CAT listed twice and stored once, the first CAT takes the
// record and the second starts at 0 and not completed.
TEST(LevelProgress, TheWordListIsTheTruthAndItsOrderIsKept) {
    // When words are both dropped and added, the dropped ones are reported first. A repair names
    // at most eight words: of the ten strangers A to J, A to H are named and the rest become "and
    // 2 more". An object without the array is still readable, so its words are reported as added
    // and not as unreadable.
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

// Unreadable text gives one repair and fresh records, without listing the words as added. Nothing
// is salvaged from a text cut short. An empty text is a level not yet played, so it gives the same
// fresh records with no repair.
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

// Two layers: the third word does not fit beside the first two's 24 letters.
const std::vector<std::string> kTwoLayers = {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "YZABCD"};
// The second record is completed so that lost progress shows: when the words are unreadable, as in
// the last case below, the same word comes back not completed.
const std::vector<WordData> kTwoLayersRecords = {{"ABCDEFGHIJKL", 0, false}, {"MNOPQRSTUVWX", 0, true}, {"YZABCD", 0, false}};

// With ten variants the valid values are 0 to 9. Anything else reads as 0 and not as the nearest
// end, so 10 becomes 0 and not 9, and its place is kept so that later layers don't shift.
TEST(LevelProgress, EachLayersVariantIsReadWithinTheVariantsItMayPlay) {
    const std::string records =
        Stored({Record("ABCDEFGHIJKL", "0", "false"), Record("MNOPQRSTUVWX", "0", "true"), Record("YZABCD", "0", "false")});
    // A short list stays short: [9] reads as {9}, not as {9, 0}. A long one is cut to the level's
    // layers: [1,2,3,4] with two layers gives {1, 2} and one repair that counts the 2 dropped.
    // Variants are discarded when the words are unreadable, even if they are valid themselves.
    const std::vector<Case> cases = {
        {"absent: every layer plays its first", kTwoLayers, records, kTwoLayersRecords, {}, {}},
        {"as written", kTwoLayers, WithVariants(records, "[0,3]"), kTwoLayersRecords, {}, {0, 3}},
        {"the first layer only", kTwoLayers, WithVariants(records, "[9]"), kTwoLayersRecords, {}, {9}},
        {"outside the variants", kTwoLayers, WithVariants(records, "[10,-1]"), kTwoLayersRecords,
         {"variant 10 of layer 0 read as 0", "variant -1 of layer 1 read as 0"}, {0, 0}},
        {"past the 64-bit signed range", kTwoLayers, WithVariants(records, "[18446744073709551615,2]"), kTwoLayersRecords,
         {"variant 18446744073709551615 of layer 0 read as 0"}, {0, 2}},
        {"no whole numbers", kTwoLayers, WithVariants(records, R"(["2",1.5])"), kTwoLayersRecords,
         {"variant of layer 0 is not a whole number, read as 0", "variant of layer 1 is not a whole number, read as 0"}, {0, 0}},
        {"null", kTwoLayers, WithVariants(records, "[null,1]"), kTwoLayersRecords,
         {"variant of layer 0 is not a whole number, read as 0"}, {0, 1}},
        {"not an array", kTwoLayers, WithVariants(records, "3"), kTwoLayersRecords,
         {"layerVariants is not an array, every layer read as variant 0"}, {}},
        {"more layers than the words make", kTwoLayers, WithVariants(records, "[1,2,3,4]"), kTwoLayersRecords,
         {"variants of 2 layers past the level's 2 dropped"}, {1, 2}},
        {"unreadable words: no variants", kTwoLayers, WithVariants(R"({"private_ad":7})", "[1,2]"),
         {{"ABCDEFGHIJKL", 0, false}, {"MNOPQRSTUVWX", 0, false}, {"YZABCD", 0, false}}, {"unreadable, read as no progress"}, {}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(LevelProgress, WhatTheGameWritesReadsBackUnchanged) {
    // CAT appears twice with different progress, so the round trip also shows that repeated words
    // get their records back in order. The accented word has to come back byte for byte.
    const std::vector<WordData> records = {{"CAT", 1, false}, {"DOG", 0, true}, {"CAT", 3, true}, {"\xC3\x89T\xC3\x89", 2, false}};
    std::vector<std::string> words;
    for (const WordData& record : records) words.push_back(record.word);
    const LevelProgress progress = LevelProgress::Read(JsonArray::ToJson(records), words, kVariants);
    EXPECT_TRUE(progress.fixes.empty());
    // No variants and no bonus words were stored, so ToJson must give the plain array's text,
    // without any further member.
    EXPECT_EQ(progress.ToJson(), JsonArray::ToJson(records));

    // The 7 is needed: variants that are all 0 are not written, so they could not be compared
    // after reading.
    const LevelProgress shuffled{kTwoLayersRecords, {0, 7}, {}, {}};
    const LevelProgress again = LevelProgress::Read(shuffled.ToJson(), kTwoLayers, kVariants);
    EXPECT_TRUE(again.fixes.empty());
    EXPECT_EQ(again.layerVariants, (std::vector<int>{0, 7}));
    EXPECT_EQ(again.ToJson(), shuffled.ToJson());
}

// A level whose layers all play their first layout is stored as before the layouts were stored.
TEST(LevelProgress, TheLayersVariantsAreWrittenOnceOneIsNotTheFirst) {
    const std::vector<WordData> records = {{"CAT", 1, false}, {"DOG", 0, true}};
    const std::string words = JsonArray::ToJson(records);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((LevelProgress{records, {}, {}, {}}.ToJson()), words);
    // An all-zero list writes the same text as an empty one, so it reads back as an empty list and
    // not as {0, 0}.
    EXPECT_EQ((LevelProgress{records, {0, 0}, {}, {}}.ToJson()), words);
    // Once one layer is not 0 the whole list is written, zeros included, because a variant belongs
    // to its layer by position.
    EXPECT_EQ((LevelProgress{records, {0, 4}, {}, {}}.ToJson()), WithVariants(words, "[0,4]"));
}

// The bonus words found on the level: each once, none a word of the list, written last.
TEST(LevelProgress, BonusWordsAreReadEachOnceAndNoneOfThemAListedWord) {
    const std::string words = Stored({Record("CAT", "0", "true"), Record("DOG", "0", "false")});
    // Adds the member the way WithVariants does, by replacing the closing brace, so the result is
    // also the exact text expected of ToJson below.
    const auto withBonus = [&words](const std::string& bonusWords) {
        return words.substr(0, words.size() - 1) + R"(,"bonusWords":)" + bonusWords + "}";
    };
    struct BonusCase {
        const char* what;
        std::string stored;
        std::vector<std::string> bonusWords;
        std::vector<std::string> fixes;
    };
    // Entries dropped for different reasons share one form of repair, which names the word or says
    // that the value is no word. Words that stay keep their order.
    const BonusCase cases[] = {
        {"none stored", words, {}, {}},
        {"kept in the order found", withBonus(R"(["TEA","ACT"])"), {"TEA", "ACT"}, {}},
        {"a repeat", withBonus(R"(["TEA","TEA"])"), {"TEA"}, {"bonus words dropped 'TEA'"}},
        {"a listed word", withBonus(R"(["DOG","TEA"])"), {"TEA"}, {"bonus words dropped 'DOG'"}},
        {"no text", withBonus(R"([7,"TEA",null])"), {"TEA"}, {"bonus words dropped a value that is no word, a value that is no word"}},
        {"no array", withBonus(R"("TEA")"), {}, {"bonusWords is not an array, read as none"}},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelProgress progress = LevelProgress::Read(c.stored, kCatDog, kVariants);
        EXPECT_EQ(progress.bonusWords, c.bonusWords);
        EXPECT_EQ(progress.fixes, c.fixes);
        // CAT is the first listed word and is stored as completed, so damaged bonus words must
        // leave the word records as they were.
        EXPECT_TRUE(progress.records[0].completed) << "the words are read as ever";
    }
    // The text built by hand must come back identical, which pins the spacing and the order of
    // members as well as the values.
    LevelProgress written = LevelProgress::Read(words, kCatDog, kVariants);
    EXPECT_EQ(written.ToJson(), words) << "no bonus word, nothing more written";
    written.bonusWords = {"TEA", "ACT"};
    EXPECT_EQ(written.ToJson(), withBonus(R"(["TEA","ACT"])"));
    // The reading must give both words in the same order, since neither repeats nor stands in the
    // level's list.
    EXPECT_EQ(LevelProgress::Read(written.ToJson(), kCatDog, kVariants).bonusWords, written.bonusWords);
}

}  // namespace
