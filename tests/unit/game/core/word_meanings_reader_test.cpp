/*
 * Checks the word meanings twice: Parse on a small hand-written text, then the shipped file
 * against every word of the level catalogue. The first test fixes the line format and what is
 * refused, the second that no playable word lacks a meaning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/LevelCatalogue.h"
#include "game/core/WordMeanings.h"
#include "support/TestHost.h"

namespace {

using Senses = std::vector<WordSense>;

TEST(WordMeaningsFile, ReadsTheSensesOfEachWordInOrderAndLeavesOutMalformedLines) {
    // Fields are split by tabs: word, part of speech code, definition and an example that may be
    // empty or absent, as for fox.
    const WordMeanings meanings = WordMeanings::Parse(
        "bark\tn\ttough protective covering of a woody stem\trough bark\n"
        "bark\tv\tspeak in an unfriendly tone\t\n"
        "fox\tn\talert carnivorous mammal\n"
        "\n"
        "owl\tx\ta bird\t\n"            // no such part of speech
        "owl\tn\t\tan owl hooted\n"     // no definition
        "\tn\ta bird\t\n"               // no word
        "owl\n"                         // no fields
        "tiny\tr\tvery small");
    EXPECT_EQ(meanings.Find("bark"), (Senses{{"noun", "tough protective covering of a woody stem", "rough bark"},
                                              {"verb", "speak in an unfriendly tone", ""}}));
    // Lookup ignores case.
    EXPECT_EQ(meanings.Find("FOX"), (Senses{{"noun", "alert carnivorous mammal", ""}}));
    EXPECT_EQ(meanings.Find("Tiny"), (Senses{{"adverb", "very small", ""}}));
    EXPECT_TRUE(meanings.Find("owl").empty());
    EXPECT_TRUE(meanings.Find("").empty());
    EXPECT_EQ(meanings.WordCount(), 3u);
    // The four refused lines are the owl ones and the one without a word; the blank line is not
    // counted.
    EXPECT_EQ(meanings.RefusedLines(), 4);
}

TEST(WordMeaningsFile, TheShippedFileExplainsEveryWordOfTheCatalogue) {
    testing_support::TestHost host;
    const WordMeanings& shipped = WordMeanings::Shipped();
    EXPECT_GT(shipped.WordCount(), 3000u);
    EXPECT_EQ(shipped.RefusedLines(), 0);
    std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue.has_value());
    size_t words = 0;
    for (const std::shared_ptr<LevelData>& level : catalogue->allLevel) {
        // SetUp comes before wordsInLevel is read.
        level->SetUp();
        for (const std::shared_ptr<WordData>& word : level->wordsInLevel) {
            ++words;
            EXPECT_FALSE(shipped.Find(word->word).empty()) << "level " << level->ID << ": " << word->word;
        }
    }
    // Without this floor, an empty catalogue would pass the loop unchecked.
    EXPECT_GT(words, 1000u);
    EXPECT_TRUE(host.Errors().empty());
}

}  // namespace
