/*
 * Tests the checker for theme word lists, from the dictionary files it reads to the problem lines
 * it prints. The fixture writes a small dictionary tree and block list to disk, and MakeChecker
 * loads them afresh on each call, so a test may change the files first. Check runs one theme from
 * a string, while the directory tests write theme files and also cover file names, the number of
 * themes and the order of reports. Expected problems are compared as complete strings, so a change
 * of wording in the checker has to be made here too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "theme_check/ThemeChecker.h"
#include "ToolTestFiles.h"

namespace {

namespace fs = std::filesystem;

// Twenty-two animals: one more than enough for a theme, so one bad line still leaves 21.
const std::vector<std::string> kAnimals = {"ant",  "bee",  "cat",  "dog",  "eel",   "fox",  "gnu",   "hen",
                                           "ibis", "jay",  "kiwi", "lark", "mole",  "newt", "owl",   "pig",
                                           "quail", "rat", "seal", "toad", "vole", "zebra"};

std::string Theme(const std::string& title, const std::vector<std::string>& words) {
    std::string text = title + "\n";
    for (const std::string& word : words) {
        text += word + "\n";
    }
    return text;
}

using tool_test::WriteFile;

// A scratch directory with a miniature scowl tree and a block list.
class ThemeCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture that run side by side do
        // not share files.
        root_ = fs::temp_directory_path() /
                ("theme_check_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "dict");
        fs::create_directories(root_ / "themes");
        // Creates the ten lists empty first, because FromScowl throws when one is missing. The
        // writes below replace the contents of three of them.
        for (const char* size : {"10", "20", "35", "40", "50"}) {
            WriteFile(root_ / "dict" / (std::string("english-words.") + size), "");
            WriteFile(root_ / "dict" / (std::string("american-words.") + size), "");
        }
        std::string animals;
        for (const std::string& word : kAnimals) {
            // Each animal appears plain and as a possessive; both must fold into one word, or the
            // size checked later would be wrong.
            animals += word + "\n" + word + "'s\n";
        }
        WriteFile(root_ / "dict" / "english-words.10", animals);
        // The yak appears as a possessive alone, so finding it proves the folding. badword is in
        // the dictionary on purpose: its refusal can then come from the block list and not from a
        // failed lookup.
        WriteFile(root_ / "dict" / "english-words.50", "ox\nelephants\nbadword\nyak's\n");
        // Latin-1 "abbé", a capitalised entry and a contraction never count as plain words.
        WriteFile(root_ / "dict" / "american-words.35", "abb\xe9\nZebu\ncan't\nwasp\r\n");
        // The blank line checks that a list may contain one.
        WriteFile(root_ / "blocklist.txt", "badword\n\n");
    }

    void TearDown() override { fs::remove_all(root_); }

    // The letter art's A-Z, but for the letters left out.
    static LetterPictures Pictures(const std::string& without = "") {
        LetterPictures pictures;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            // Pictures are keyed by capital letters, although theme words are written in
            // lowercase.
            if (without.find(letter) == std::string::npos) pictures.Add(std::string(1, letter));
        }
        return pictures;
    }

    ThemeChecker MakeChecker(const std::string& withoutPictures = "") const {
        return ThemeChecker(WordList::FromScowl(root_ / "dict"), WordList::FromFile(root_ / "blocklist.txt"), Pictures(withoutPictures));
    }

    ThemeReport Check(const std::string& text, const std::string& withoutPictures = "") const {
        std::istringstream in(text);
        // The path is just the label printed in front of each problem; the text comes from the
        // stream and no such file is needed.
        return MakeChecker(withoutPictures).CheckTheme("themes/animals.txt", in);
    }

    fs::path root_;
};

TEST_F(ThemeCheckerTest, ScowlListsFoldPossessivesAndSkipOtherEntries) {
    const WordList dictionary = WordList::FromScowl(root_ / "dict");
    EXPECT_TRUE(dictionary.Contains("yak"));
    EXPECT_TRUE(dictionary.Contains("wasp"));
    EXPECT_FALSE(dictionary.Contains("yak's"));
    // The entry with the Latin-1 letter must be dropped whole, not cut off at the first byte
    // outside a-z.
    EXPECT_FALSE(dictionary.Contains("abb"));
    EXPECT_FALSE(dictionary.Contains("zebu"));
    EXPECT_FALSE(dictionary.Contains("can't"));
    EXPECT_EQ(dictionary.Size(), kAnimals.size() + 5);  // + ox, elephants, badword, yak, wasp
}

TEST_F(ThemeCheckerTest, AScowlWordsBandIsItsSmallestList) {
    // Sets up words that occur in several lists: wasp in 20 and 35, ant in 10 and 40, and yak in
    // 40 and, as a possessive, in 50. The lowest number wins, giving 20, 10 and 40.
    WriteFile(root_ / "dict" / "american-words.20", "wasp\nemu\n");
    WriteFile(root_ / "dict" / "english-words.40", "ant\nyak\n");
    WordList dictionary = WordList::FromScowl(root_ / "dict");
    const std::vector<std::pair<std::string, int>> cases = {
        {"ant", 10}, {"emu", 20}, {"wasp", 20}, {"yak", 40}, {"ox", 50}, {"zebu", 0}, {"gnat", 0}};
    for (const auto& [word, band] : cases) {
        EXPECT_EQ(dictionary.Band(word), band) << word;
    }
    dictionary.Add("gnat");
    // emu drops from 20 to 10, while the next line tries to raise ant from 10 to 50 and must
    // change nothing.
    dictionary.Add("emu", 10);
    dictionary.Add("ant", 50);
    EXPECT_TRUE(dictionary.Contains("gnat"));
    EXPECT_EQ(dictionary.Band("gnat"), 0) << "a word added without a band";
    EXPECT_EQ(dictionary.Band("emu"), 10) << "the commoner band wins";
    EXPECT_EQ(dictionary.Band("ant"), 10);
    EXPECT_EQ(WordList::FromFile(root_ / "blocklist.txt").Band("badword"), 0);
}

TEST_F(ThemeCheckerTest, MissingWordListThrows) {
    // Removes one of the ten files, one that is empty anyway: a missing list is an error even if
    // it would add no words.
    fs::remove(root_ / "dict" / "american-words.40");
    EXPECT_THROW(WordList::FromScowl(root_ / "dict"), std::runtime_error);
    EXPECT_THROW(WordList::FromFile(root_ / "nowhere.txt"), std::runtime_error);
}

struct ThemeCase {
    const char* name;
    std::string text;
    // Counts the good words alone, so a refused line adds nothing here.
    std::size_t words;
    std::vector<std::string> problems;  // exact ThemeProblem::ToString() lines, in order
};

TEST_F(ThemeCheckerTest, ThemeRules) {
    auto with = [](std::string extra) {
        std::vector<std::string> words = kAnimals;
        words.insert(words.begin() + 2, std::move(extra));  // lands on line 4
        return Theme("Animals", words);
    };
    auto crlf = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            out += c == '\n' ? "\r\n" : std::string(1, c);
        }
        return out;
    };
    // Nineteen words, one below the minimum of 20.
    const std::vector<std::string> tooFew(kAnimals.begin(), kAnimals.begin() + 19);
    const std::vector<ThemeCase> cases = {
        {"good theme", Theme("Animals", kAnimals), 22, {}},
        {"possessive entries count as words", with("yak"), 23, {}},
        {"too short", with("ox"), 22, {"themes/animals.txt:4: 'ox' is too short (at least 3 letters)"}},
        {"too long", with("elephants"), 22, {"themes/animals.txt:4: 'elephants' is too long (at most 8 letters)"}},
        {"uppercase", with("Wasp"), 22, {"themes/animals.txt:4: 'Wasp' must be lowercase letters a-z only"}},
        {"apostrophe", with("yak's"), 22, {"themes/animals.txt:4: 'yak's' has the letter ''' (U+0027), which has no letter picture"}},
        {"a letter without picture", with("caf\xC3\xA9"), 22,
         {"themes/animals.txt:4: 'caf\xC3\xA9' has the letter '\xC3\xA9' (U+00E9), which has no letter picture"}},
        {"a letter beyond the basic plane", with("\xF0\x9F\x90\x9D"), 22,
         {"themes/animals.txt:4: '\xF0\x9F\x90\x9D' has the letter '\xF0\x9F\x90\x9D' (U+1F41D), which has no letter picture"}},
        {"bytes that are not UTF-8", with("caf\xE9"), 22, {"themes/animals.txt:4: byte 0xE9 at column 4 is not UTF-8"}},
        {"a sequence cut short", with("ca\xC3"), 22, {"themes/animals.txt:4: byte 0xC3 at column 3 is not UTF-8"}},
        {"an overlong form", with("\xC1\xA1nt"), 22, {"themes/animals.txt:4: byte 0xC1 at column 1 is not UTF-8"}},
        {"a surrogate", with("\xED\xA0\x80"), 22, {"themes/animals.txt:4: byte 0xED at column 1 is not UTF-8"}},
        {"a title that is not UTF-8", Theme("Caf\xE9s", kAnimals), 22, {"themes/animals.txt:1: byte 0xE9 at column 4 is not UTF-8"}},
        {"not in dictionary", with("kumquatt"), 22, {"themes/animals.txt:4: 'kumquatt' is not in the dictionary"}},
        {"blocked", with("badword"), 22, {"themes/animals.txt:4: 'badword' is on the block list"}},
        {"duplicate", with("kiwi"), 22, {"themes/animals.txt:13: 'kiwi' repeats line 4"}},
        {"empty line", with(""), 22, {"themes/animals.txt:4: empty line"}},
        {"windows line ends", crlf(Theme("Animals", kAnimals)), 22, {}},
        {"missing title",
         Theme("ape", kAnimals),
         22,
         {"themes/animals.txt:1: missing title (the first line names the theme, starting with a capital)"}},
        {"empty file",
         "",
         0,
         {"themes/animals.txt:1: missing title (the first line names the theme, starting with a capital)",
          "themes/animals.txt: only 0 good words (at least 20)"}},
        {"too few words", Theme("Animals", tooFew), 19, {"themes/animals.txt: only 19 good words (at least 20)"}},
        {"bad words do not count towards the minimum",
         Theme("Animals", {tooFew.begin(), tooFew.end() - 1}) + "ant\n",
         18,
         {"themes/animals.txt:20: 'ant' repeats line 2", "themes/animals.txt: only 18 good words (at least 20)"}},
    };
    for (const ThemeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeReport report = Check(c.text);
        std::vector<std::string> problems;
        for (const ThemeProblem& problem : report.problems) {
            problems.push_back(problem.ToString());
        }
        // Comparing whole vectors also catches extra problems and a changed order.
        EXPECT_EQ(problems, c.problems);
        EXPECT_EQ(report.words, c.words);
        // A text counts as one theme even when it is empty or faulty.
        EXPECT_EQ(report.themes, 1u);
        EXPECT_EQ(report.Ok(), c.problems.empty());
    }
}

TEST_F(ThemeCheckerTest, ALetterWhosePictureIsMissingIsRefused) {
    const ThemeReport report = Check(Theme("Animals", kAnimals), "Z");
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems[0].ToString(), "themes/animals.txt:23: 'zebra' has the letter 'z' (U+007A), which has no letter picture");
}

TEST_F(ThemeCheckerTest, LetterPicturesAreTheLettersWithBothPictures) {
    const fs::path letters = root_ / "letters";
    fs::create_directories(letters);
    // Only A has both PNG files. B and C have one each, D has an SVG, and the text file is no
    // picture. The files are empty, so the names alone decide.
    for (const char* name : {"A_normal.png", "A_selected.png", "B_normal.png", "C_selected.png", "D_normal.svg", "notes.txt"}) {
        WriteFile(letters / name, "");
    }
    const LetterPictures pictures = LetterPictures::FromFolder(letters);
    EXPECT_TRUE(pictures.Has("A"));
    // The lowercase "a" and the empty string check that lookups are exact.
    for (const char* letter : {"B", "C", "D", "a", ""}) EXPECT_FALSE(pictures.Has(letter)) << letter;
    EXPECT_THROW(LetterPictures::FromFolder(root_ / "nowhere"), std::runtime_error);
}

TEST_F(ThemeCheckerTest, DirectoryNeedsEnoughThemesAndSkipsTheBlockList) {
    const fs::path themes = root_ / "themes";
    WriteFile(themes / "blocklist.txt", "badword\n");
    WriteFile(themes / "notes.md", "not a theme\n");
    // Starts at 1 and stops before kMinThemes, which leaves the folder one theme short: 149 files.
    for (std::size_t i = 1; i < ThemeChecker::kMinThemes; ++i) {
        WriteFile(themes / ("theme_" + std::to_string(i) + ".txt"), Theme("Animals", kAnimals));
    }
    // The second argument is the file to skip within the folder. It is separate from the block
    // list the checker has already loaded from root_. notes.md is passed over too, or there would
    // be more than one problem.
    const ThemeReport few = MakeChecker().CheckDirectory(themes, themes / "blocklist.txt");
    ASSERT_EQ(few.problems.size(), 1u);
    EXPECT_EQ(few.problems[0].ToString(), themes.string() + ": only 149 themes (at least 150)");

    WriteFile(themes / "theme_150.txt", Theme("Animals", kAnimals));
    const ThemeReport enough = MakeChecker().CheckDirectory(themes, themes / "blocklist.txt");
    EXPECT_TRUE(enough.Ok());
    EXPECT_EQ(enough.themes, 150u);
    // 150 themes of 22 words give 3300, which the summary prints with a comma.
    EXPECT_EQ(enough.words, 150u * kAnimals.size());
    EXPECT_EQ(enough.Summary(), "theme_check: 150 themes, 3,300 words OK");

    // Without the skip the block list reads as a theme with no title and too few words.
    EXPECT_EQ(MakeChecker().CheckDirectory(themes, root_ / "blocklist.txt").problems.size(), 2u);
}

TEST_F(ThemeCheckerTest, DirectoryReportsFileNamesAndProblemsInFileOrder) {
    // This folder has no block list of its own, so the path passed below matches none of its
    // files.
    const fs::path themes = root_ / "themes";
    WriteFile(themes / "Big_Cats.txt", Theme("Big Cats", kAnimals));
    WriteFile(themes / "birds.txt", Theme("Birds", kAnimals) + "kumquatt\n");
    WriteFile(themes / "apes.txt", Theme("Apes", kAnimals) + "ox\n");
    // Files are taken in byte order, where capitals sort before lowercase: Big_Cats, apes, birds.
    // The problem of the folder as a whole comes last.
    const ThemeReport report = MakeChecker().CheckDirectory(themes, root_ / "blocklist.txt");
    std::vector<std::string> problems;
    for (const ThemeProblem& problem : report.problems) {
        problems.push_back(problem.ToString());
    }
    const std::vector<std::string> expected = {
        (themes / "Big_Cats.txt").string() + ": file name must be a lowercase slug (a-z, 0-9, _)",
        (themes / "apes.txt").string() + ":24: 'ox' is too short (at least 3 letters)",
        (themes / "birds.txt").string() + ":24: 'kumquatt' is not in the dictionary",
        themes.string() + ": only 3 themes (at least 150)",
    };
    EXPECT_EQ(problems, expected);
    // The badly named file is still read and its words counted, which gives 66.
    EXPECT_EQ(report.words, 3u * kAnimals.size());
}

TEST(ThemeReportTest, SummaryGroupsThousands) {
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {7, "7"}, {999, "999"}, {1000, "1,000"}, {4312, "4,312"}, {1234567, "1,234,567"}};
    for (const auto& [words, text] : cases) {
        // Filled in by hand, without a checker. The cases lie on both sides of the first comma and
        // include a number with two commas.
        ThemeReport report;
        report.themes = 170;
        report.words = words;
        EXPECT_EQ(report.Summary(), "theme_check: 170 themes, " + text + " words OK");
    }
}

}  // namespace
