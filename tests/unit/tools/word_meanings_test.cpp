/*
 * Follows a theme word from dictionary to shipped line: a gloss is split into definition and
 * example, WordNet finds the senses of a word or its base form, and MeaningsFile turns the chosen
 * senses into sorted text and reports the words left over. Most tests share a fixture that builds
 * a tiny WordNet in a directory; entries are registered first and Load then reads them, so a test
 * adds its own entries before loading. The last tests cover the hand-kept exceptions that fill the
 * gaps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/ThemeFiles.h"
#include "word_meanings/Gloss.h"
#include "word_meanings/MeaningsFile.h"
#include "word_meanings/WordNet.h"
#include "WordNetFixture.h"

namespace {

namespace fs = std::filesystem;

using word_net_test::kLicence;
using word_net_test::WordNetFixture;

// A small dictionary: a word with several senses over two parts of speech, untagged senses, an
// irregular plural, regular plurals and verb forms, a lemma that is also a plural, collocations.
class WordMeaningsTest : public ::testing::Test {
protected:
    // Synset returns the offset that Index needs, so a synset has to be made before the index line
    // that points at it. The last argument of Index is how many of the listed senses, counted from
    // the front, are tagged.
    void SetUp() override {
        const std::size_t treeBark = fixture.Synset("noun", "bark", "tough protective covering of a woody stem; \"the bark of an old oak\"; \"rough bark\"");
        const std::size_t dogBark = fixture.Synset("noun", "bark", "the sound made by a dog");
        const std::size_t boat = fixture.Synset("noun", "bark", "a sailing ship with 3 masts");
        // Two of the three are tagged, so the sailing ship is there to be left out of the expected
        // meanings of "bark".
        fixture.Index("noun", "bark", {treeBark, dogBark, boat}, 2);
        fixture.Index("verb", "bark", {fixture.Synset("verb", "bark", "speak in an unfriendly tone; \"She barked into the phone\"")}, 1);
        fixture.Index("noun", "goose", {fixture.Synset("noun", "goose", "web-footed long-necked typically gregarious migratory bird")}, 1);
        fixture.Exception("noun", "geese goose");
        fixture.Index("noun", "fox", {fixture.Synset("noun", "fox", "alert carnivorous mammal with pointed muzzle")}, 1);
        // No sense of "den" is tagged; the lookup is expected to fall back on the first one alone.
        fixture.Index("noun", "den", {fixture.Synset("noun", "den", "the habitation of wild animals"),
                                      fixture.Synset("noun", "den", "a hiding place")}, 0);
        fixture.Index("noun", "glass", {fixture.Synset("noun", "glass", "a brittle transparent solid")}, 1);
        // The synset is filed under another word than the lemma, and "glass" exists too, so
        // stripping "es" from "glasses" would find the wrong entry.
        fixture.Index("noun", "glasses", {fixture.Synset("noun", "spectacles", "optical instrument worn in front of the eyes")}, 1);
        std::vector<std::size_t> runs;
        // Four tagged senses, one more than the three a lookup is expected to return.
        for (const char* gloss : {"move fast by using one's feet", "stretch out over a distance", "direct or control", "be operating"}) {
            runs.push_back(fixture.Synset("verb", "run", gloss));
        }
        fixture.Index("verb", "run", runs, 4);
        fixture.Index("adj", "tiny", {fixture.Synset("adj", "tiny", "very small")}, 1);
        fixture.Exception("adj", "tinier tiny");
        fixture.Index("noun", "tea_bag", {fixture.Synset("noun", "tea_bag", "a measured amount of tea in a bag")}, 0);
        fixture.Index("verb", "log-in", {fixture.Synset("verb", "log-in", "enter a computer")}, 1);
        fixture.Index("adv", "fast", {fixture.Synset("adv", "fast", "quickly or rapidly")}, 1);
        // The first two definitions differ only in the closing "to", which is enough alike for the
        // second to count as a repeat.
        fixture.Index("verb", "suit", {fixture.Synset("verb", "suit", "be agreeable or acceptable to"),
                                       fixture.Synset("verb", "suit", "be agreeable or acceptable"),
                                       fixture.Synset("verb", "suit", "accord or comport with")}, 3);
    }

    // GoogleTest makes a new test object for each test, so entries added in one test don't reach
    // the next.
    WordNetFixture fixture;
};

TEST(Gloss, SplitsTheDefinitionFromTheShortestExample) {
    struct Case {
        const char* text;
        const char* word;
        const char* definition;
        const char* example;
    };
    // An example must show the word, and the shortest that does wins: "rough bark" beats "the bark
    // of an old oak", yet "a long yelp" loses to a longer text that has "bark" in it. A semicolon
    // ends the definition only where a quote follows, so "also used with `over'" stays. Text after
    // the closing quote, such as the attribution, is dropped, an empty quote is passed over, and
    // an unclosed one gives no example but keeps the definition.
    const Case cases[] = {
        {"a hard outer covering  ", "bark", "a hard outer covering", ""},
        {"a hard outer covering; \"the bark of an old oak\"; \"rough bark\"", "bark", "a hard outer covering", "rough bark"},
        {"to move; also used with `over'; \"move it\"", "move", "to move; also used with `over'", "move it"},
        {"\"hello, she said\"", "hello", "", "hello, she said"},
        {"wise; \"a word to the wise\" - Franklin", "wise", "wise", "a word to the wise"},
        {"loud; \"\"; \"very loud music\"", "loud", "loud", "very loud music"},
        {"open; \"an unclosed quote", "open", "open", ""},
        // An example shows the word through a form that starts as it does, in any case, and only
        // at the start of one of its words.
        {"shout; \"she barked an order\"", "barking", "shout", "she barked an order"},
        {"shout; \"Barking dogs\"", "barked", "shout", "Barking dogs"},
        {"a dog's cry; \"the yelp was loud\"; \"an embarking party\"", "bark", "a dog's cry", ""},
        {"a dog's cry; \"a long yelp\"; \"a bark and a yelp together\"", "bark", "a dog's cry", "a bark and a yelp together"},
    };
    for (const Case& c : cases) {
        const Gloss gloss = Gloss::Parse(c.text, c.word);
        EXPECT_EQ(gloss.definition, c.definition) << c.text;
        EXPECT_EQ(gloss.example, c.example) << c.text;
    }
}

TEST_F(WordMeaningsTest, FindsTheMostCommonSensesOfAWordAndItsForms) {
    const WordNet wordnet = fixture.Load();
    const Sense treeBark{'n', "tough protective covering of a woody stem", "rough bark"};
    const Sense barkVerb{'v', "speak in an unfriendly tone", "She barked into the phone"};
    const Sense dogBark{'n', "the sound made by a dog", ""};
    const Sense goose{'n', "web-footed long-necked typically gregarious migratory bird", ""};
    const Sense fox{'n', "alert carnivorous mammal with pointed muzzle", ""};
    // For "bark" the noun has two tagged senses and the verb one, so the first round gives the
    // tree and the unfriendly tone, and the second round only the dog. Spaces and hyphens in a
    // lemma don't count, which is how "teabag" reaches "tea_bag" and "login" reaches "log-in". The
    // bare "s" must give nothing although it looks like a plural ending.
    const std::map<std::string, std::vector<Sense>> cases = {
        // Rank by rank over the parts of speech, the one with more tagged senses first.
        {"bark", {treeBark, barkVerb, dogBark}},
        // A plural and a third person: the nouns and the verbs the endings lead to.
        {"barks", {treeBark, barkVerb, dogBark}},
        {"barking", {barkVerb}},
        {"barked", {barkVerb}},
        {"geese", {goose}},
        {"foxes", {fox}},
        {"dens", {{'n', "the habitation of wild animals", ""}}},
        // A lemma of its own is not taken for the plural of another.
        {"glasses", {{'n', "optical instrument worn in front of the eyes", ""}}},
        {"run", {{'v', "move fast by using one's feet", ""}, {'v', "stretch out over a distance", ""}, {'v', "direct or control", ""}}},
        {"tinier", {{'a', "very small", ""}}},
        {"fast", {{'r', "quickly or rapidly", ""}}},
        // A sense that repeats an earlier one's definition is left out.
        {"suit", {{'v', "be agreeable or acceptable to", ""}, {'v', "accord or comport with", ""}}},
        {"teabag", {{'n', "a measured amount of tea in a bag", ""}}},
        {"login", {{'v', "enter a computer", ""}}},
        {"zebra", {}},
        {"s", {}},
    };
    for (const auto& [word, senses] : cases) {
        EXPECT_EQ(wordnet.Meanings(word), senses) << word;
    }
}

TEST_F(WordMeaningsTest, RefusesAnIndexThatPointsOffASynsetLine) {
    // Three bytes past the length of the licence text no synset line begins, so the offset is a
    // number that reads well but leads to the wrong place.
    fixture.Index("noun", "cat", {std::string(kLicence).size() + 3}, 1);
    // Load has to succeed here: the offset is followed only when the word is looked up.
    const WordNet wordnet = fixture.Load();
    EXPECT_THROW(wordnet.Meanings("cat"), std::runtime_error);
}

TEST_F(WordMeaningsTest, RefusesAnIndexLineWithAWrongCount) {
    fixture.Write();
    // The line announces two senses but gives one offset. It is appended after Write so that it
    // joins a finished index, and here Load itself must throw.
    std::ofstream(fixture.Dir() / "index.noun", std::ios::app) << "cat n 2 0 2 1 00000001  \n";
    EXPECT_THROW(WordNet::Load(fixture.Dir()), std::runtime_error);
}

TEST_F(WordMeaningsTest, WritesEachWordOnceInOrderTheSameEachTime) {
    const WordNet wordnet = fixture.Load();
    // The input is unsorted and holds "geese" twice, to show that order and repeats leave no trace
    // in the text.
    const MeaningsFile file = MeaningsFile::Make({"geese", "zebra", "dens", "geese", "barking"}, wordnet);
    // The fields are word, part of speech, definition and example, split by tabs. The last tab
    // stays when there is no example, so each line has four fields.
    EXPECT_EQ(file.Text(),
              "barking\tv\tspeak in an unfriendly tone\tShe barked into the phone\n"
              "dens\tn\tthe habitation of wild animals\t\n"
              "geese\tn\tweb-footed long-necked typically gregarious migratory bird\t\n");
    EXPECT_EQ(file.Missing(), std::vector<std::string>{"zebra"});
    EXPECT_EQ(MeaningsFile::Make({"barking", "dens", "zebra", "geese"}, fixture.Load()).Text(), file.Text());
}

TEST_F(WordMeaningsTest, AWordWithoutAMeaningNeedsAnException) {
    MeaningsFile file = MeaningsFile::Make({"bark", "zebra", "quagga"}, fixture.Load());
    const Sense zebra{'n', "a striped horse", ""};
    const Sense quagga{'n', "an extinct zebra", "the last quagga"};
    struct Case {
        std::map<std::string, Sense> exceptions;
        std::vector<std::string> faults;
    };
    // Starting from a list that fits exactly, each later case breaks one rule: a gap without an
    // exception, an exception for a word WordNet knows, and an exception for a word outside the
    // themes.
    const Case cases[] = {
        {{{"quagga", quagga}, {"zebra", zebra}}, {}},
        {{{"zebra", zebra}}, {"'quagga' has no meaning in WordNet and is not on the exceptions list"}},
        {{{"bark", zebra}, {"quagga", quagga}, {"zebra", zebra}}, {"exception 'bark' has a meaning"}},
        {{{"okapi", zebra}, {"quagga", quagga}, {"zebra", zebra}}, {"exception 'okapi' is no theme word"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.ExceptionFaults(c.exceptions), c.faults);
    }
    // The reviewed meanings fill the gaps and leave WordNet's alone.
    file.Supply({{"bark", zebra}, {"quagga", quagga}, {"zebra", zebra}});
    EXPECT_TRUE(file.Missing().empty());
    // The text is cut at "quagga" to skip the lines of "bark", which sort before it.
    EXPECT_EQ(file.Text().substr(file.Text().find("quagga")),
              "quagga\tn\tan extinct zebra\tthe last quagga\n"
              "zebra\tn\ta striped horse\t\n");
    // The first and last match being the same means one match. A second would show that the
    // meaning supplied for "bark" had got in beside or over WordNet's.
    EXPECT_EQ(file.Text().find("a striped horse"), file.Text().rfind("a striped horse"));
}

TEST_F(WordMeaningsTest, TheExceptionsListIsNoThemeAndRefusesAMalformedLine) {
    const fs::path& dir = fixture.Dir();
    const fs::path list = dir / ThemeFiles::kMeaningsExceptions;
    std::ofstream(dir / "animals.txt") << "Animals\nzebra\n";
    std::ofstream(dir / "blocklist.txt") << "arse\n";
    // One list holds what a reader must put up with: a comment, an empty line, blanks around the
    // fields, a CRLF line end and an optional fourth field for the example.
    std::ofstream(list) << "# reviewed\n\nzebra | n |  a striped horse \r\nokapi | n | a forest giraffe | the okapi hid\n";
    EXPECT_EQ(ThemeFiles::List(dir, dir / "blocklist.txt"), std::vector<fs::path>{dir / "animals.txt"});
    const std::map<std::string, Sense> expected = {{"okapi", {'n', "a forest giraffe", "the okapi hid"}},
                                                   {"zebra", {'n', "a striped horse", ""}}};
    EXPECT_EQ(MeaningsFile::ReadExceptions(list), expected);
    // In turn: no fields after the word, an empty definition, an unknown part of speech, a field
    // too many, an empty word, a word listed twice, and a tab, which would split a field in the
    // tab-separated output.
    for (const char* line : {"zebra\n", "zebra | n |\n", "zebra | x | a horse\n", "zebra | n | a | b | c\n", " | n | a horse\n",
                             "zebra | n | a horse\nzebra | n | a mule\n", "zebra | n | a\thorse\n"}) {
        // The temporary stream closes at the end of the statement, so the line is on disk before
        // ReadExceptions opens the file.
        std::ofstream(list, std::ios::trunc) << line;
        EXPECT_THROW(MeaningsFile::ReadExceptions(list), std::runtime_error) << line;
    }
}

}  // namespace
