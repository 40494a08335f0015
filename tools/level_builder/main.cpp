// level_builder THEMES_DIR SKIP_FILE DICT_DIR PACK_NAMES OUT_DIR
// Builds the level catalogue from the themes in THEMES_DIR (all *.txt but SKIP_FILE), graded by
// the scowl bands of the word lists in DICT_DIR, with the pack titles of PACK_NAMES into
// OUT_DIR/LevelPosition and OUT_DIR/Levels; prints a count. The ramp is reported, and checked,
// by tools/content_report once the boards are laid out.
#include <cstdio>
#include <exception>

#include "level_builder/CatalogueWriter.h"
#include "level_builder/LevelPlanner.h"
#include "level_builder/PackNames.h"
#include "level_builder/ThemeLibrary.h"
#include "theme_check/WordList.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s THEMES_DIR SKIP_FILE DICT_DIR PACK_NAMES OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        const ThemeLibrary library = ThemeLibrary::Load(argv[1], argv[2]);
        const WordList bands = WordList::FromScowl(argv[3]);
        const std::vector<LevelEntry> levels = LevelPlanner(library, bands).Plan(LevelPlanner::kLevelCount);
        const std::vector<std::string> packs = PackNames::Load(argv[4]).Take(CatalogueWriter::PackCount(levels.size()));
        CatalogueWriter::Write(argv[5], levels, packs);
        std::printf("level_builder: %zu levels in %zu packs from %zu themes\n", levels.size(), packs.size(), library.Themes().size());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level_builder: %s\n", error.what());
        return 1;
    }
}
