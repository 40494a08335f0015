// word_meanings THEMES_DIR BLOCKLIST WORDNET_DIR EXCEPTIONS OUT_FILE
// Writes the meanings of every word of the themes in THEMES_DIR, from WordNet's database in
// WORDNET_DIR, to OUT_FILE. Lists the words WordNet lacks on stderr and gives them their meanings
// from the EXCEPTIONS list; exits 1, writing nothing, if one of them is not on it or it names
// another word.
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "common/OutputFile.h"
#include "level_builder/ThemeLibrary.h"
#include "word_meanings/MeaningsFile.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s THEMES_DIR BLOCKLIST WORDNET_DIR EXCEPTIONS OUT_FILE\n", argv[0]);
        return 2;
    }
    try {
        const ThemeLibrary themes = ThemeLibrary::Load(argv[1], argv[2]);
        std::vector<std::string> words;
        for (const Theme& theme : themes.Themes()) {
            words.insert(words.end(), theme.words.begin(), theme.words.end());
        }
        MeaningsFile file = MeaningsFile::Make(words, WordNet::Load(argv[3]));
        const std::map<std::string, Sense> exceptions = MeaningsFile::ReadExceptions(argv[4]);
        const std::vector<std::string> missing = file.Missing();
        if (!missing.empty()) {
            std::string list;
            for (const std::string& word : missing) list += (list.empty() ? "" : ", ") + word;
            std::fprintf(stderr, "word_meanings: WordNet has no meaning for %zu words: %s\n", missing.size(), list.c_str());
        }
        const std::vector<std::string> faults = file.ExceptionFaults(exceptions);
        for (const std::string& fault : faults) {
            std::fprintf(stderr, "word_meanings: %s\n", fault.c_str());
        }
        if (!faults.empty()) {
            return 1;
        }
        file.Supply(exceptions);
        const std::string text = file.Text();
        OutputFile::Write(argv[5], text);
        std::printf("word_meanings: %zu words, %zu of them explained by the exceptions list, %zu bytes\n", file.Words().size(),
                    missing.size(), text.size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "word_meanings: %s\n", error.what());
        return 2;
    }
}
