/*
 * Checks the report on shipped levels in three stages: the hex grid's geometry, the loading of
 * levels from a catalogue folder, and the goals RampReport measures over levels in play order.
 * PositionFile builds the nested position documents the loader reads, and the fixture gzips them;
 * the ramp tests use no such files and make their levels with Level. Several of them start from a
 * flat catalogue, change a few levels and expect the exact text of a measure. Positions count from
 * 1, so position p stands at levels[p - 1].
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "content_report/HexGrid.h"
#include "content_report/RampReport.h"
#include "content_report/ShippedCatalogue.h"
#include "level_builder/LevelPlanner.h"
#include "level_builder/ThemeLibrary.h"
#include "level_builder/WordLayers.h"
#include "ToolTestFiles.h"
#include "support/GzipBytes.h"

namespace {

namespace fs = std::filesystem;

TEST(HexGridTest, NeighboursFollowTheTemplatesColumns) {
    struct Case {
        HexCell a;
        HexCell b;
        bool neighbours;
    };
    // y grows upwards. A cell in an even column touches its side columns at y and y + 1, one in an
    // odd column at y and y - 1: (2,3) touches (3,4), and from the other side (3,4) touches (2,3).
    // A cell is not its own neighbour.
    const std::vector<Case> cases = {
        {{2, 3}, {2, 4}, true},  {{2, 3}, {2, 2}, true},  {{2, 3}, {2, 5}, false},
        // An even column touches its side columns in its row and the row above.
        {{2, 3}, {3, 3}, true},  {{2, 3}, {3, 4}, true},  {{2, 3}, {3, 2}, false},
        {{2, 3}, {1, 3}, true},  {{2, 3}, {1, 4}, true},  {{2, 3}, {1, 2}, false},
        // An odd column, half a tile lower, in its row and the row below.
        {{3, 3}, {4, 3}, true},  {{3, 3}, {4, 2}, true},  {{3, 3}, {4, 4}, false},
        {{3, 3}, {2, 2}, true},  {{3, 3}, {2, 4}, false}, {{3, 3}, {5, 3}, false},
        {{3, 3}, {3, 3}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexGrid::Neighbours(c.a, c.b), c.neighbours) << c.a.x << "," << c.a.y << " / " << c.b.x << "," << c.b.y;
        // Swapping a cell of an even column with one of an odd column runs the other column's
        // rule, so the two rules must agree.
        EXPECT_EQ(HexGrid::Neighbours(c.b, c.a), c.neighbours) << "both ways";
    }
    // Each step joins neighbours: up the column, then sideways in the same row from an even and
    // from an odd column. The second chain breaks between (0,1) and (0,3).
    EXPECT_TRUE(HexGrid::Chained({{0, 0}, {0, 1}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(HexGrid::Chained({{0, 0}, {0, 1}, {0, 3}}));
}

TEST(HexGridTest, WordsThatTouchMakeOneIsland) {
    struct Case {
        const char* name;
        Layout words;
        int islands;
    };
    // In the case joined through a third, (1,0) touches both (0,0) and (2,0), so two words that do
    // not touch still make one island. In the last case four words form two islands: groups are
    // counted, not words.
    const std::vector<Case> cases = {
        {"no words", {}, 0},
        {"one word", {{{0, 0}, {0, 1}}}, 1},
        {"side by side", {{{0, 0}, {0, 1}}, {{1, 1}, {1, 2}}}, 1},
        {"a row apart", {{{0, 0}, {0, 1}}, {{0, 3}, {0, 4}}}, 2},
        {"a gap of one column", {{{0, 0}, {0, 1}}, {{2, 0}, {2, 1}}}, 2},
        {"joined through a third", {{{0, 0}, {0, 1}}, {{2, 0}, {2, 1}}, {{1, 0}}}, 1},
        {"two pairs", {{{0, 0}}, {{0, 1}}, {{5, 5}}, {{5, 6}}}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexGrid::Islands(c.words), c.islands) << c.name;
    }
}

// The position document of a level: each layer's variants, each word's tiles, nested as the game
// writes them.
std::string PositionFile(const std::vector<std::vector<Layout>>& layers, const std::vector<std::vector<std::string>>& words) {
    // dump() turns the object into text, so each level of nesting is a JSON string inside the list
    // around it. A reader has to parse four times: document, layer, variant and word.
    const auto wrap = [](const nlohmann::json& items) { return nlohmann::json{{"private_ad", items}}.dump(); };
    nlohmann::json layerTexts = nlohmann::json::array();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        nlohmann::json variantTexts = nlohmann::json::array();
        for (const Layout& layout : layers[l]) {
            nlohmann::json wordTexts = nlohmann::json::array();
            for (std::size_t w = 0; w < layout.size(); ++w) {
                nlohmann::json cells = nlohmann::json::array();
                // words[l] serves each variant of layers[l], and words[l][w] needs at least as
                // many letters as the word has cells.
                for (std::size_t i = 0; i < layout[w].size(); ++i) {
                    cells.push_back({{"x", layout[w][i].x}, {"y", layout[w][i].y}, {"letter", std::string(1, words[l][w][i])},
                                     {"keyWord", words[l][w]}, {"letterPosition", 0}});
                }
                wordTexts.push_back(wrap(cells));
            }
            variantTexts.push_back(wrap(wordTexts));
        }
        layerTexts.push_back(wrap(variantTexts));
    }
    return wrap(layerTexts);
}

using tool_test::WriteFile;

class ShippedCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = tool_test::ScratchDir("content_report_test");
        fs::create_directories(dir_ / "Levels");
        fs::create_directories(dir_ / "LevelPosition");
        nlohmann::json levels = nlohmann::json::array();
        // The catalogue lists level 1 before level 1402, while the tests expect 1402 to be played
        // first, so the order in the file cannot pass for the play order.
        for (int id : {1, 1402}) {
            const std::string asset = id == 1 ? "LevelPosition/level_0001" : "LevelPosition/level_1402";
            levels.push_back({{"ID", id}, {"levelName", "x"}, {"wordListAsset", asset}, {"positionAsset", asset + "_Position"}});
        }
        WriteFile(dir_ / "Levels" / "catalogue.json", nlohmann::json{{"levels", levels}}.dump());
        WriteFile(dir_ / "LevelPosition" / "level_0001.txt", "Far\nOX\n");
        WritePositions("level_0001", PositionFile({{{{{4, 4}, {4, 5}}}}}, {{"OX"}}));
        // The first line is the level's name and the others are its words. The carriage return,
        // spaces and blank line are there on purpose: the words come out trimmed, while the name
        // keeps its \r. The position file of this level is left to each test.
        WriteFile(dir_ / "LevelPosition" / "level_1402.txt", "Pets\r\n CAT \n\nDOG\n");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The level's position file as the build ships it.
    void WritePositions(const std::string& level, const std::string& text) {
        WriteFile(dir_ / "LevelPosition" / (level + "_Position.json.gz"), testing_support::GzipBytes(text));
    }

    fs::path dir_;
};

TEST_F(ShippedCatalogueTest, ReadsTheLevelsInPlayOrderWithTheirLayouts) {
    const Layout first = {{{3, 3}, {3, 4}, {4, 4}}, {{2, 3}, {2, 2}, {1, 2}}};
    const Layout second = {{{0, 0}, {0, 1}, {0, 2}}, {{5, 5}, {5, 6}, {6, 6}}};
    WritePositions("level_1402", PositionFile({{first, second}}, {{"CAT", "DOG"}}));
    const std::vector<ShippedLevel> levels = ShippedCatalogue::Load(dir_, true);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].id, 1402);
    EXPECT_EQ(levels[0].position, 1);
    EXPECT_EQ(levels[0].name, "Pets\r");
    EXPECT_EQ(levels[0].layers, (std::vector<std::vector<std::string>>{{"CAT", "DOG"}}));
    ASSERT_EQ(levels[0].layouts.size(), 1u);
    EXPECT_EQ(levels[0].layouts[0], (std::vector<Layout>{first, second}));
    EXPECT_EQ(levels[1].position, 1402);
    EXPECT_TRUE(ShippedCatalogue::Load(dir_, false)[0].layouts.empty());
}

TEST_F(ShippedCatalogueTest, RefusesLayoutsThatAreNotTheWordList) {
    struct Case {
        const char* name;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"a word missing", PositionFile({{{{{0, 0}, {0, 1}, {0, 2}}}}}, {{"CAT"}})},
        {"a word off the grid's chain", PositionFile({{{{{0, 0}, {0, 1}, {0, 3}}, {{2, 0}, {2, 1}, {2, 2}}}}}, {{"CAT", "DOG"}})},
        {"a layer too many", PositionFile({{{{{0, 0}, {0, 1}, {0, 2}}, {{2, 0}, {2, 1}, {2, 2}}}}, {{{{5, 0}, {5, 1}}}}},
                                          {{"CAT", "DOG"}, {"OX"}})},
        {"not JSON", "{\"private_ad\":[\"{\\\"private_ad\\\":[\"]}"},
        {"no wrapper", "[]"},
    };
    // A sound file loads first, which shows that the failures below come from their one fault and
    // not from the rest of the folder.
    const std::string sound = PositionFile({{{{{0, 0}, {0, 1}, {0, 2}}, {{2, 0}, {2, 1}, {2, 2}}}}}, {{"CAT", "DOG"}});
    WritePositions("level_1402", sound);
    EXPECT_NO_THROW(ShippedCatalogue::Load(dir_, true));
    const std::string packed = testing_support::GzipBytes(sound);
    // A gzip file ends in a checksum and a length of four bytes each. Dropping the last four
    // leaves the compressed data whole, so the loader has to notice a cut in the trailer alone.
    WriteFile(dir_ / "LevelPosition" / "level_1402_Position.json.gz", packed.substr(0, packed.size() - 4));
    EXPECT_THROW(ShippedCatalogue::Load(dir_, true), std::runtime_error) << "a truncated file";
    for (const Case& c : cases) {
        WritePositions("level_1402", c.file);
        EXPECT_THROW(ShippedCatalogue::Load(dir_, true), std::runtime_error) << c.name;
    }
    fs::remove(dir_ / "LevelPosition" / "level_1402_Position.json.gz");
    EXPECT_THROW(ShippedCatalogue::Load(dir_, true), std::runtime_error) << "no position file";
}

// A level at position with the given layers and, optionally, one layout per layer.
ShippedLevel Level(int position, std::vector<std::vector<std::string>> layers, std::vector<std::vector<Layout>> layouts = {}) {
    return {position, position, "Level", std::move(layers), std::move(layouts)};
}

// Matches the start of a goal's text and returns a copy, so the goal outlives a report made inside
// the call. When none matches, the test is marked failed but runs on with an empty goal.
RampReport::Goal GoalAbout(const RampReport& report, const std::string& start) {
    for (const RampReport::Goal& goal : report.Goals()) {
        if (goal.what.starts_with(start)) return goal;
    }
    ADD_FAILURE() << "no goal about " << start;
    return {};
}

// Three-word levels, one layer each, every word in the commonest band: the flat catalogue.
class FlatCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* word : {"cat", "dog", "owl", "ant", "bee", "elk", "hen", "pig", "rat", "yak"}) {
            bands_.Add(word, WordList::kCommonestBand);
        }
        bands_.Add("emu", 20);
        bands_.Add("gnu", 50);
    }

    std::vector<ShippedLevel> Flat(int count) const {
        static const std::vector<std::string> kWords = {"CAT", "DOG", "OWL", "ANT", "BEE", "ELK", "HEN", "PIG", "RAT", "YAK"};
        std::vector<ShippedLevel> levels;
        for (int position = 1; position <= count; ++position) {
            // Each level takes the next three of the ten words: position 1 starts at 3 with ANT,
            // BEE, ELK, position 3 starts at 9 and wraps round to YAK, CAT, DOG, and position 4
            // brings ANT back. Each level so has nine letters.
            const auto at = static_cast<std::size_t>(position) * 3;
            levels.push_back(Level(position, {{kWords[at % 10], kWords[(at + 1) % 10], kWords[(at + 2) % 10]}}));
        }
        return levels;
    }

    WordList bands_;
};

TEST_F(FlatCatalogue, MissesTheRampGoals) {
    const RampReport report(Flat(300), bands_);
    const std::vector<RampReport::Goal> goals = report.Goals();
    ASSERT_EQ(goals.size(), 8u);
    for (const RampReport::Goal& goal : goals) {
        EXPECT_EQ(goal.met, goal.what.starts_with("a word past")) << goal.what << ": " << goal.measured;
    }
    EXPECT_FALSE(report.AllMet());
    EXPECT_EQ(GoalAbout(report, "first level with two layers").measured, "none");
    EXPECT_EQ(GoalAbout(report, "median words").measured, "3");
    EXPECT_EQ(GoalAbout(report, "levels with two or more layers").measured, "0 of 30");
    // Each of the ten words is back within four positions: 900 uses, ten of them first uses.
    EXPECT_TRUE(GoalAbout(report, "a word again").measured.starts_with("890: ANT at 1 and 4, ")) << GoalAbout(report, "a word again").measured;
    EXPECT_EQ(GoalAbout(report, "a layer whose words").measured, "not laid out");
    // Nine letters at each position neither rise inside a pack nor drop between packs, so each
    // position after the first counts: 299 of 300.
    EXPECT_TRUE(GoalAbout(report, "a pack of ten").measured.starts_with("299: position 2 (9 letters after 9), "));
    EXPECT_EQ(GoalAbout(report, "a word past").measured, "none") << "the words are common";
}

TEST_F(FlatCatalogue, CountsRareWordsEarlyAndBandsThatComeAllAtOnce) {
    std::vector<ShippedLevel> levels = Flat(300);
    levels[4].layers = {{"EMU", "CAT", "DOG"}};
    levels[120].layers = {{"GNU", "CAT", "DOG"}};
    const RampReport report(levels, bands_);
    // EMU stands at index 4, hence position 5. GNU stands at position 121 but is reported from
    // 101, where the stretch of levels that holds it starts.
    EXPECT_EQ(GoalAbout(report, "a word past").measured, "2: EMU at 5, band 50 from 101 after 10");
}

TEST_F(FlatCatalogue, FindsIslandsInAnyLayoutOfTheFirstHundred) {
    std::vector<ShippedLevel> levels = Flat(120);
    const Layout joined = {{{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}, {1, 2}}, {{2, 0}, {2, 1}, {2, 2}}};
    // The third word stands in column 4, out of reach of column 1, so this layout has two islands.
    const Layout apart = {{{0, 0}, {0, 1}, {0, 2}}, {{1, 0}, {1, 1}, {1, 2}}, {{4, 0}, {4, 1}, {4, 2}}};
    for (ShippedLevel& level : levels) {
        level.layouts = {{joined, joined}};
    }
    levels[6].layouts = {{joined, apart}};
    levels[110].layouts = {{apart, apart}};
    const RampReport report(levels, bands_);
    // Position 7 fails by its second layout, named layout 1: layers are counted from 1 in this
    // text and layouts from 0. Position 111 lies past the first hundred and stays out of the goal.
    EXPECT_EQ(GoalAbout(report, "a layer whose words").measured, "1: position 7 layer 1 layout 1 (2 islands)");
    const std::vector<RampReport::Row> rows = report.Rows();
    // Ten rows cover the first hundred positions and the last row the twenty after them. Position
    // 111 has two layouts in pieces yet adds just 1 to its row, because layers are counted and not
    // layouts.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0].islandLayers, 1);
    EXPECT_EQ(rows[10].islandLayers, 1) << "counted past 100 too, though no goal";
    EXPECT_EQ(rows[10].firstPosition, 101);
    EXPECT_EQ(rows[10].lastPosition, 120);
}

TEST_F(FlatCatalogue, ASawtoothRisesInsideEachPackAndDropsBetween) {
    std::vector<ShippedLevel> levels;
    // Letters 3 + slot: 4 to 13 in every pack.
    for (int position = 1; position <= 30; ++position) {
        levels.push_back(Level(position, {{"CAT", std::string(static_cast<std::size_t>((position - 1) % 10 + 1), 'A')}}));
    }
    EXPECT_EQ(GoalAbout(RampReport(levels, bands_), "a pack of ten").measured, "none");
    // Position 15 falls to 3 + 1 = 4 letters after 7. Position 21 opens a pack, where the count
    // has to drop from 13, but has 23; position 22 keeps its usual 5, which is now a fall inside
    // the pack. One long level thus gives two findings.
    levels[14].layers = {{"CAT", "A"}};
    levels[20].layers = {{"CAT", std::string(20, 'A')}};
    EXPECT_EQ(GoalAbout(RampReport(levels, bands_), "a pack of ten").measured,
              "3: position 15 (4 letters after 7), position 21 (23 letters after 13), position 22 (5 letters after 23)");
}

TEST_F(FlatCatalogue, TheMeasuresOfTheLayeredGoals) {
    std::vector<ShippedLevel> levels = Flat(120);
    const std::vector<std::string> full = {"AAAAAAAA", "BBBBBBBB", "CCCCCCCCC"};
    for (int position : {14, 40, 41, 42, 43, 44, 45, 46, 47}) {
        levels[static_cast<std::size_t>(position - 1)].layers = {full, {"CAT", "DOG"}};
    }
    levels[98].layers = {full, full, {"CAT"}};
    for (int position = 11; position <= 20; ++position) {
        // These ten levels gain two words in their first layer, position 14's copy of full
        // included. The flat ones go from three words to five; no level has four, so the median of
        // 4 below lies midway between 3 and 5.
        std::vector<std::string>& first = levels[static_cast<std::size_t>(position - 1)].layers.front();
        first.insert(first.end(), {"OWL", "ANT"});
    }
    const RampReport report(levels, bands_);
    EXPECT_EQ(GoalAbout(report, "first level with two layers").measured, "14");
    EXPECT_TRUE(GoalAbout(report, "first level with two layers").met);
    EXPECT_EQ(GoalAbout(report, "median words").measured, "4");
    // Positions 40 to 47 are the eight; 14 and 99 also have several layers but lie outside the
    // thirty counted.
    EXPECT_EQ(GoalAbout(report, "levels with two or more layers").measured, "8 of 30");
    EXPECT_TRUE(GoalAbout(report, "levels with two or more layers").met);
    EXPECT_EQ(GoalAbout(report, "first level with three layers").measured, "99");
    EXPECT_TRUE(GoalAbout(report, "first level with three layers").met);
}

// The planner's catalogue from the real themes meets every goal the word lists alone decide.
TEST(RealThemesRampTest, PlannedCatalogueMeetsTheGoalsBeforeLayout) {
    const ThemeLibrary library = ThemeLibrary::Load(LEVEL_THEME_DIR, fs::path(LEVEL_THEME_DIR) / "blocklist.txt");
    const WordList bands = WordList::FromScowl(SCOWL_DIR);
    std::vector<ShippedLevel> levels;
    for (const LevelEntry& entry : LevelPlanner(library, bands).Plan(LevelPlanner::kLevelCount)) {
        levels.push_back(Level(entry.position, WordLayers::Split(entry.words)));
    }
    // The report compares a level's letters with those of the level before it, so the levels are
    // put in play order first, whatever order Plan gives them in.
    std::sort(levels.begin(), levels.end(), [](const ShippedLevel& a, const ShippedLevel& b) { return a.position < b.position; });
    const RampReport report(levels, bands);
    for (const RampReport::Goal& goal : report.Goals()) {
        // No layouts are passed in, so the goal about islands cannot be met; each other goal must
        // be.
        EXPECT_EQ(goal.met, !goal.what.starts_with("a layer whose words")) << goal.what << ": " << goal.measured;
    }
}

}  // namespace
