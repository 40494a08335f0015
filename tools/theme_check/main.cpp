// theme_check THEMES_DIR DICT_DIR BLOCKLIST LETTERS_DIR
// Checks every theme file in THEMES_DIR against the scowl word lists in DICT_DIR, the block list
// and the letter pictures in LETTERS_DIR; prints one line per problem and exits 1, or prints a
// summary and exits 0.
#include <cstdio>
#include <exception>

#include "theme_check/ThemeChecker.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s THEMES_DIR DICT_DIR BLOCKLIST LETTERS_DIR\n", argv[0]);
        return 2;
    }
    try {
        const ThemeChecker checker(WordList::FromScowl(argv[2]), WordList::FromFile(argv[3]), LetterPictures::FromFolder(argv[4]));
        const ThemeReport report = checker.CheckDirectory(argv[1], argv[3]);
        for (const ThemeProblem& problem : report.problems) {
            std::fprintf(stderr, "%s\n", problem.ToString().c_str());
        }
        if (!report.Ok()) {
            std::fprintf(stderr, "theme_check: %zu problems\n", report.problems.size());
            return 1;
        }
        std::printf("%s\n", report.Summary().c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "theme_check: %s\n", error.what());
        return 2;
    }
}
