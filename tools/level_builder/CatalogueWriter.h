#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "level_builder/LevelPlanner.h"

// Writes the level resources: LevelPosition/level_NNNN.txt per level (the name, then one word per
// line) and Levels/catalogue.json with the level records and the pack list, compact JSON.
class CatalogueWriter {
public:
    static constexpr std::size_t kLevelsPerPack = 10;

    // "LevelPosition/level_0007" for id 7: the resource name of the level's word list.
    static std::string WordListAsset(int id);
    static std::string WordListText(const LevelEntry& level);
    static std::string CatalogueJson(const std::vector<LevelEntry>& levels, const std::vector<std::string>& packs);
    static std::size_t PackCount(std::size_t levels) { return (levels + kLevelsPerPack - 1) / kLevelsPerPack; }

    // Writes every file under outDir. A file that already holds the right text is left untouched,
    // so later build steps see no change; word lists of ids beyond the catalogue are removed.
    static void Write(const std::filesystem::path& outDir, const std::vector<LevelEntry>& levels,
                      const std::vector<std::string>& packs);
};
