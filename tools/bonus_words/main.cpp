// bonus_words SCOWL_DIR BLOCKLIST OUT_FILE
// Writes the dictionary of bonus words (see BonusWordsFile) from the scowl lists in SCOWL_DIR, the
// words of BLOCKLIST left out, to OUT_FILE.
#include <cstdio>
#include <exception>
#include <string>

#include "bonus_words/BonusWordsFile.h"
#include "common/OutputFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCOWL_DIR BLOCKLIST OUT_FILE\n", argv[0]);
        return 2;
    }
    try {
        const BonusWordsFile file = BonusWordsFile::Make(WordList::FromScowl(argv[1]), WordList::FromFile(argv[2]));
        const std::string text = file.Text();
        OutputFile::Write(argv[3], text);
        std::printf("bonus_words: %zu words, %zu bytes\n", file.Words().size(), text.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bonus_words: %s\n", error.what());
        return 2;
    }
}
