// Every position file of the build, read with a standard JSON reader and checked against the
// layer template and the level's words.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/LayerTemplate.h"
#include "engine/core/Prefab.h"
#include "engine/io/Resources.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/MakePositionCreateFile.h"
#include "game/core/WordLayers.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/core/PositionFileCheck.h"

namespace {

constexpr size_t kVariants = 10;

TEST(PositionFileTest, EveryLevelHasASoundPositionFile) {
    testing_support::TestHost host;
    const auto catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue);
    const auto* layer = engine::Instantiate<LexicombContainer>(LayerTemplate::Make());
    const position_check::TemplateTiles tiles = position_check::Describe(*layer);
    const std::filesystem::path folder = std::filesystem::path(LEXICOMB_ASSETS_DIR) / "LevelPosition";

    std::set<std::string> expectedFiles;
    size_t faultyLevels = 0;
    for (const auto& level : catalogue->allLevel) {
        const std::optional<std::string> fileName = MakePositionCreateFile::PositionFileName(level->wordListAsset);
        ASSERT_TRUE(fileName);
        expectedFiles.insert(*fileName);
        level->SetUp();
        std::vector<std::vector<std::string>> layers;
        const WordLayers split = WordLayers::Split(level->wordsInLevel);
        for (const auto& words : split.allWordsInLevel) {
            layers.emplace_back();
            for (const auto& word : words) layers.back().push_back(word->word);
        }
        const std::string where = "level " + std::to_string(level->ID);
        const std::filesystem::path file = folder / *fileName;
        std::vector<std::string> faults;
        if (!std::filesystem::is_regular_file(file)) {
            faults.push_back(where + ": no file " + file.string());
        } else {
            faults = position_check::CheckFile(io_test::ReadFile(file.string()), layers, tiles, kVariants, where);
            // The game finds the file by its resource name.
            if (!engine::Resources::LoadText(level->positionAsset)) faults.push_back(where + ": no resource " + level->positionAsset);
        }
        if (!faults.empty()) {
            ++faultyLevels;
            if (faultyLevels <= 5) ADD_FAILURE() << faults.front() << " (" << faults.size() << " faults)";
        }
    }
    EXPECT_EQ(faultyLevels, 0u);

    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("_Position.json")) files.insert(name);
    }
    EXPECT_EQ(files, expectedFiles);
}

}  // namespace
