#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "common/ThemeFiles.h"

#include "theme_check/LetterPictures.h"
#include "theme_check/WordList.h"

// One fault in a theme file. line is 1-based; 0 means the file as a whole.
struct ThemeProblem {
    std::string file;
    int line = 0;
    std::string message;

    std::string ToString() const;  // "file:line: message", or "file: message" for line 0
};

struct ThemeReport {
    std::size_t themes = 0;
    std::size_t words = 0;
    std::vector<ThemeProblem> problems;

    bool Ok() const { return problems.empty(); }
    std::string Summary() const;  // "theme_check: 170 themes, 4,312 words OK"
};

// The rules for the word themes the level builder draws levels from. A theme file is named by a
// lowercase slug with the .txt extension and is UTF-8 text; its first line is the display title
// (starting with a capital letter or digit), then one word per line, each letter one a tile can
// show (one with a letter picture).
class ThemeChecker {
public:
    static constexpr std::size_t kMinWordLength = ThemeFiles::kMinWordLength;
    static constexpr std::size_t kMaxWordLength = ThemeFiles::kMaxWordLength;
    static constexpr std::size_t kMinWordsPerTheme = 20;
    static constexpr std::size_t kMinThemes = 150;

    ThemeChecker(WordList dictionary, WordList blocklist, LetterPictures pictures);

    // Checks one theme read from in; file names it in the problems. Counts it as one theme.
    ThemeReport CheckTheme(const std::string& file, std::istream& in) const;
    // Checks every *.txt file in dir except the one at skip (the block list may live beside the
    // themes), and that there are enough of them.
    ThemeReport CheckDirectory(const std::filesystem::path& dir, const std::filesystem::path& skip) const;

private:
    std::string WordFault(const std::string& word) const;  // empty when the word is good

    WordList dictionary_;
    WordList blocklist_;
    LetterPictures pictures_;
};
