/*
 * Checks how a word list is parsed and looked up, first on a small text and then on the shipped
 * dictionary. The small text pins down which lines are taken, refused or passed over; the shipped
 * one is held to a minimum word count, no refused line and a memory limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/BonusDictionary.h"
#include "unit/game/core/BonusTestSupport.h"

namespace {

TEST(BonusDictionary, TakesWordsOfThreeCapitalsOrMoreSortedAndEachOnce) {
    // TEA, ACT, ZOOM and STONE are taken; GO, tea and ART1 are refused. The second ACT, the blank
    // line and the carriage return count as neither.
    const BonusDictionary dictionary = BonusDictionary::Parse("TEA\r\nACT\n\nGO\ntea\nART1\nZOOM\nACT\nSTONE");
    EXPECT_EQ(dictionary.WordCount(), 4u);
    EXPECT_EQ(dictionary.RefusedLines(), 3) << "a two-letter word, small letters, a digit";
    struct Case {
        const char* text;
        bool word;
        bool prefix;
    };
    // The empty text starts a word without being one, and a whole word counts as its own prefix.
    const Case cases[] = {{"TEA", true, true},  {"ACT", true, true},   {"ZOOM", true, true},  {"STONE", true, true},
                          {"STO", false, true}, {"", false, true},     {"GO", false, false},  {"TEAS", false, false},
                          {"AC", false, true},  {"ZOOMS", false, false}, {"tea", false, false}, {"B", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary.Contains(c.text), c.word) << c.text;
        EXPECT_EQ(dictionary.StartsAWord(c.text), c.prefix) << c.text;
    }
    EXPECT_FALSE(BonusDictionary::Parse("").Contains("TEA"));
}

// The shipped dictionary, built from the commonest scowl bands with the block list applied.
TEST(BonusDictionary, TheShippedOneHoldsCommonWordsAndNoBlockedOne) {
    const BonusDictionary& shipped = bonus_test::ReadShippedDictionary();
    EXPECT_GT(shipped.WordCount(), 8000u);
    EXPECT_EQ(shipped.RefusedLines(), 0);
    for (const char* word : {"TEA", "HOUSE", "RIVER", "ABANDON"}) EXPECT_TRUE(shipped.Contains(word)) << word;
    for (const char* word : {"DAMN", "CRAP", "GO", "ABACUS"}) EXPECT_FALSE(shipped.Contains(word)) << word;
    EXPECT_LT(shipped.MemoryBytes(), 200'000u);
}

}  // namespace
