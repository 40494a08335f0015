// theme_fit THEMES_DIR BLOCKLIST WORDNET_DIR FIT_LIST
// Checks that every word of the themes in THEMES_DIR (all *.txt but BLOCKLIST and the lists beside
// them) belongs to its theme, by WordNet's database in WORDNET_DIR and the anchors and reviews of
// FIT_LIST (README.md says how); prints one line per fault and exits 1, or a summary and exits 0.
#include <cstdio>
#include <exception>

#include "level_builder/ThemeLibrary.h"
#include "theme_fit/ThemeFit.h"
#include "word_meanings/WordNet.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s THEMES_DIR BLOCKLIST WORDNET_DIR FIT_LIST\n", argv[0]);
        return 2;
    }
    try {
        const ThemeLibrary themes = ThemeLibrary::Load(argv[1], argv[2]);
        const ThemeFit fit = ThemeFit::Read(argv[4]);
        const std::vector<std::string> faults = fit.Faults(themes, WordNet::Load(argv[3]));
        for (const std::string& fault : faults) std::fprintf(stderr, "theme_fit: %s\n", fault.c_str());
        if (!faults.empty()) {
            std::fprintf(stderr, "theme_fit: %zu faults in the themes or the fit list\n", faults.size());
            return 1;
        }
        std::size_t words = 0;
        for (const Theme& theme : themes.Themes()) words += theme.words.size();
        std::printf("theme_fit: %zu themes, %zu words, each fits its theme\n", themes.Themes().size(), words);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "theme_fit: %s\n", error.what());
        return 2;
    }
}
