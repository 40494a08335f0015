/*
 * Checks how the level catalogue is read: from good text, from text that breaks a rule, from a
 * missing resource, and from the built assets. The first two cases use inline JSON with Parse,
 * while the others go through Load and so depend on the resource root. Refusals are judged by both
 * an empty result and the errors logged.
 */
#include "game/core/LevelCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/Resources.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

TEST(LevelCatalogueTest, LevelsAndPacksAreReadInOrder) {
    const auto catalogue = LevelCatalogue::Parse(
        R"({"levels":[{"ID":1,"levelName":"Fruits","wordListAsset":"LevelPosition/level_0001","positionAsset":"LevelPosition/level_0001_Position"},)"
        R"({"ID":2,"levelName":"Birds","wordListAsset":"LevelPosition/level_0002","positionAsset":"LevelPosition/level_0002_Position"}],)"
        R"("packs":[{"packName":"Garden","index":0}]})");
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(catalogue->allLevel.size(), 2u);
    EXPECT_EQ(catalogue->allLevel[1]->ID, 2);
    EXPECT_EQ(catalogue->allLevel[1]->levelName, "Birds");
    EXPECT_EQ(catalogue->allLevel[1]->wordListAsset, "LevelPosition/level_0002");
    EXPECT_EQ(catalogue->allLevel[1]->positionAsset, "LevelPosition/level_0002_Position");
    // Parsing stores only the name of the word list; the words themselves are not filled in.
    EXPECT_TRUE(catalogue->allLevel[0]->wordsInLevel.empty());
    ASSERT_EQ(catalogue->packsData.size(), 1u);
    EXPECT_EQ(catalogue->packsData[0].packName, "Garden");
    EXPECT_EQ(catalogue->packsData[0].index, 0);
}

// Each text breaks one rule. A lone level with ID 2 counts as out of order, since the first test
// shows numbering from 1.
TEST(LevelCatalogueTest, ACatalogueThatBreaksTheRulesIsRefused) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"not JSON", "levels"},
        {"not an object", "[]"},
        {"IDs out of order", R"({"levels":[{"ID":2,"wordListAsset":"a"}]})"},
        {"an ID missing", R"({"levels":[{"wordListAsset":"a"}]})"},
        {"no word list", R"({"levels":[{"ID":1}]})"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps an error of one case from satisfying the next.
        io_test::LogRecorder log;
        EXPECT_FALSE(LevelCatalogue::Parse(c.text)) << c.what;
        EXPECT_FALSE(log.Errors().empty()) << c.what;
    }
    io_test::LogRecorder log;
    EXPECT_FALSE(LevelCatalogue::Load("Levels/no_such_catalogue"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

// The catalogue of the build: enough levels, every word list present and its position resource
// named after it.
TEST(LevelCatalogueTest, TheBuiltCatalogueNamesAWordListForEveryLevel) {
    engine::Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    const auto catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue);
    EXPECT_GE(catalogue->allLevel.size(), 1500u);
    // One pack for every ten levels, rounded up: 1500 levels need 150 packs and 1501 need 151.
    EXPECT_EQ(catalogue->packsData.size(), (catalogue->allLevel.size() + 9) / 10);
    std::set<std::string> lists;
    for (const auto& level : catalogue->allLevel) {
        // insert() reports false for a name already seen, so two levels sharing a word list fail
        // here.
        EXPECT_TRUE(lists.insert(level->wordListAsset).second) << level->wordListAsset;
        EXPECT_TRUE(engine::Resources::LoadText(level->wordListAsset)) << level->wordListAsset;
        // Keeps the part after the last slash: "LevelPosition/level_0001" becomes "level_0001",
        // and the expected position asset "LevelPosition/level_0001_Position".
        const std::string name = level->wordListAsset.substr(level->wordListAsset.find_last_of('/') + 1);
        EXPECT_EQ(level->positionAsset, "LevelPosition/" + name + "_Position");
    }
}

}  // namespace
