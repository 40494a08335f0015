/*
 * Checks which words BonusWordsFile::Make takes from a banded word list and a block list, first on
 * eight hand-picked words and then on the real data, looking words up by a binary search that
 * works only while the file keeps them sorted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bonus_words/BonusWordsFile.h"

namespace {

bool Holds(const BonusWordsFile& file, const std::string& word) {
    return std::binary_search(file.Words().begin(), file.Words().end(), word);
}

TEST(BonusWordsFileTest, KeepsTheCommonWordsOfThreeLettersOrMoreOutsideTheBlockList) {
    WordList scowl;
    WordList blocklist;
    blocklist.Add("damn");
    struct Case {
        const char* word;
        int band;
        bool kept;
    };
    // Each dropped word breaks one rule: abacus and hermit have too high a band, kiwi has band 0,
    // go has two letters and damn is blocked. The kept words stand out of order here, so the text
    // check below also proves the sorting.
    const Case cases[] = {
        {"tea", 10, true},     {"zoom", 20, true},  {"abacus", 35, false}, {"hermit", 50, false},
        {"kiwi", 0, false},    {"go", 10, false},   {"damn", 10, false},   {"art", 10, true},
    };
    for (const Case& c : cases) scowl.Add(c.word, c.band);
    const BonusWordsFile file = BonusWordsFile::Make(scowl, blocklist);
    for (const Case& c : cases) {
        std::string capitals = c.word;
        std::transform(capitals.begin(), capitals.end(), capitals.begin(), [](char ch) { return static_cast<char>(ch - 'a' + 'A'); });
        EXPECT_EQ(Holds(file, capitals), c.kept) << c.word << " of band " << c.band;
    }
    EXPECT_EQ(file.Text(), "ART\nTEA\nZOOM\n") << "capitals, one a line, alphabetical";
}

TEST(BonusWordsFileTest, TheShippedDictionaryHoldsCommonWordsAndNoBlockedOne) {
    const WordList blocklist = WordList::FromFile(BONUS_WORDS_BLOCKLIST);
    const BonusWordsFile file = BonusWordsFile::Make(WordList::FromScowl(SCOWL_DIR), blocklist);
    EXPECT_GT(file.Words().size(), 8000u);
    EXPECT_LT(file.Words().size(), 15000u);
    for (const char* common : {"HOUSE", "TEA", "RIVER", "CAT", "STONE"}) EXPECT_TRUE(Holds(file, common)) << common;
    for (const std::string& word : file.Words()) {
        std::string lower = word;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return static_cast<char>(ch - 'A' + 'a'); });
        // The block list is asked in lower case, the form damn was added in above, while the file
        // holds capitals.
        EXPECT_FALSE(blocklist.Contains(lower)) << word;
    }
}

}  // namespace
