// level_builder THEMES_DIR SKIP_FILE PACK_NAMES OUT_DIR
// Builds the level catalogue from the themes in THEMES_DIR (all *.txt but SKIP_FILE) with the
// pack titles of PACK_NAMES into OUT_DIR/LevelPosition and OUT_DIR/Levels; prints a summary.
#include <cstdio>
#include <exception>

#include "level_builder/CatalogueWriter.h"
#include "level_builder/DifficultyReport.h"
#include "level_builder/LevelPlanner.h"
#include "level_builder/PackNames.h"
#include "level_builder/ThemeLibrary.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s THEMES_DIR SKIP_FILE PACK_NAMES OUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        const ThemeLibrary library = ThemeLibrary::Load(argv[1], argv[2]);
        const std::vector<LevelEntry> levels = LevelPlanner(library).Plan(LevelPlanner::kLevelCount);
        const std::vector<std::string> packs = PackNames::Load(argv[3]).Take(CatalogueWriter::PackCount(levels.size()));
        CatalogueWriter::Write(argv[4], levels, packs);
        std::printf("%s", DifficultyReport::Format(levels, packs.size(), library.Themes().size()).c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "level_builder: %s\n", error.what());
        return 1;
    }
}
