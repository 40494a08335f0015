/*
 * Checks how a level's words become tile layouts on a hexagonal board and how those layouts reach
 * a file. The tests follow the data: words are split into layers, a generator lays each layer out
 * on a copy of the tile template, and a writer stores the finished layers and moves the session on
 * to the next level. Small hand-made neighbour graphs pin down single rules of the generator,
 * while copies of the real template check complete results. The generator is driven by repeated
 * attempts, and tiles taken and variants made carry over from one attempt to the next. The variant
 * count in the shared session is set before a layer is prepared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/LayerTemplate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombCell.h"
#include "game/core/MakePositionCreateFile.h"
#include "game/core/WordLayers.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/core/GeneratorTestSupport.h"
#include "unit/game/core/PositionFileCheck.h"

namespace {

using generator_test::GeneratorTest;
using generator_test::Words;

constexpr float kPi = 3.14159265f;

// ---- the layer template --------------------------------------------------------------------------

class LayerTemplateTest : public GeneratorTest {
protected:
    LexicombContainer* Instantiate() { return engine::Instantiate<LexicombContainer>(LayerTemplate::Make()); }
};

// Where a tile sits on its layer, whatever holders lie between them.
engine::Vector2 OnLayer(const LexicombContainer& layer, const LexicombObj& tile) {
    return layer.transform->WorldToLocal().Apply(tile.transform->GetPosition().XY());
}

// insert returns false in .second for a cell already seen, so together with the size check this
// proves columns times rows distinct cells. The tiles must also start without a word.
TEST_F(LayerTemplateTest, TilesHaveUniqueCellsAndFitTheBoard) {
    const LexicombContainer* layer = Instantiate();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->lexicombObjs.size(), static_cast<size_t>(LayerTemplate::kColumns * LayerTemplate::kRows));
    EXPECT_NE(layer->GetComponent<LexicombContainerCreateLevelPosition>(), nullptr);
    std::set<std::pair<int, int>> cells;
    for (const engine::Ref<LexicombObj>& tile : layer->lexicombObjs) {
        EXPECT_TRUE(cells.insert({tile->x, tile->y}).second) << tile->x << "," << tile->y;
        EXPECT_FALSE(tile->HasWord());
        const engine::Vector2 position = OnLayer(*layer, *tile);
        const engine::Vector2 half = tile->transform->sizeDelta / 2.0f;
        // The centre's distance from the middle plus half the tile's size is its outer edge on
        // that axis. It may reach half the board, with 0.01 allowed for float rounding.
        EXPECT_LE(std::abs(position.x) + half.x, LayerTemplate::kBoardSize / 2 + 0.01f);
        EXPECT_LE(std::abs(position.y) + half.y, LayerTemplate::kBoardSize / 2 + 0.01f);
    }
}

// Neighbours are exactly the tiles one step away, listed up, upper-right, lower-right, down,
// lower-left, upper-left, and the relation is symmetric.
TEST_F(LayerTemplateTest, NeighboursAreTheAdjacentHexagonsInDirectionOrder) {
    const LexicombContainer* layer = Instantiate();
    const std::vector<engine::Ref<LexicombObj>>& tiles = layer->lexicombObjs;
    auto at = [layer](const engine::Ref<LexicombObj>& tile) { return OnLayer(*layer, *tile); };
    // The smallest distance between two different tiles is taken as one hexagon step, so the test
    // needs no knowledge of tile sizes. The start value only has to exceed any real distance on
    // the board.
    float step = 1e9f;
    for (const auto& a : tiles) {
        for (const auto& b : tiles) {
            if (a != b) step = std::min(step, engine::Vector2::Distance(at(a), at(b)));
        }
    }
    // Degrees counted anticlockwise from the positive x axis, so 90 is straight up. This loop is
    // outside the search over tiles, which puts the expected list in direction order whatever
    // order the tiles have. Lower-left is written -150 and not 210 because atan2 returns values
    // between -pi and pi and the difference is taken without wrapping.
    const float directions[] = {90, 30, -30, -90, -150, 150};
    for (const auto& tile : tiles) {
        std::vector<const LexicombObj*> expected;
        for (const float degrees : directions) {
            for (const auto& other : tiles) {
                const engine::Vector2 d = at(other) - at(tile);
                // A match must be one step away and lie within 0.05 radians, about 3 degrees, of
                // the wanted direction. Directions are 60 degrees apart, so a tile cannot match
                // two of them. Tiles at the rim find no match for some directions, and the
                // expected list is then simply shorter.
                if (other != tile && std::abs(d.Length() - step) < 0.5f &&
                    std::abs(std::atan2(d.y, d.x) - degrees * kPi / 180) < 0.05f) {
                    expected.push_back(other.Get());
                }
            }
        }
        std::vector<const LexicombObj*> actual;
        for (const auto& n : tile->lexicombsConnectAround) {
            actual.push_back(n.Get());
            // Each neighbour must name this tile in its own list, which is the symmetry part of
            // the check.
            const auto& back = n->lexicombsConnectAround;
            EXPECT_NE(std::find(back.begin(), back.end(), tile.Get()), back.end());
        }
        EXPECT_EQ(actual, expected) << "tile " << tile->x << "," << tile->y;
    }
    // An inner tile of an even column: its side neighbours share its row and the row above.
    const auto inner = std::find_if(tiles.begin(), tiles.end(), [](const auto& t) { return t->x == 2 && t->y == 3; });
    ASSERT_NE(inner, tiles.end());
    std::vector<std::pair<int, int>> cells;
    for (const auto& n : (*inner)->lexicombsConnectAround) cells.emplace_back(n->x, n->y);
    // Row numbers grow upwards, so {2, 4} is the tile above {2, 3}. The right-hand pair comes next
    // from top to bottom, then the tile below, then the left-hand pair from bottom to top.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{2, 4}, {3, 4}, {3, 3}, {2, 2}, {1, 3}, {1, 4}}));
}

// The generator starts words on the first tiles of this list, so a centre-first order keeps small
// layers near the middle of the board. The 0.01 slack lets tiles at equal distance differ by
// rounding.
TEST_F(LayerTemplateTest, TileListRunsFromTheCentreOutwards) {
    const LexicombContainer* layer = Instantiate();
    float previous = 0;
    for (const auto& tile : layer->lexicombObjs) {
        const float distance = OnLayer(*layer, *tile).Length();
        EXPECT_GE(distance, previous - 0.01f) << tile->x << "," << tile->y;
        previous = distance;
    }
}

// ---- tiles -----------------------------------------------------------------------------------------

TEST_F(GeneratorTest, RemainingNeighboursAreTheFreeOnesInListOrder) {
    // Each inner list holds the indices of one tile's neighbours, so tile 0 has 3, 1 and 2 in that
    // order. The answers below must keep this order and not sort by index: after tile 1 is taken,
    // 3 and 2 remain.
    engine::GameObject* root = MakeLayer({{3, 1, 2}, {}, {}, {}});
    const auto& tiles = root->GetComponent<LexicombContainer>()->lexicombObjs;
    EXPECT_EQ(tiles[0]->GetRemainLexicombConnect(), (std::vector<LexicombObj*>{tiles[3].Get(), tiles[1].Get(), tiles[2].Get()}));
    tiles[1]->SetHasWord(true);
    EXPECT_EQ(tiles[0]->GetRemainLexicombConnect(), (std::vector<LexicombObj*>{tiles[3].Get(), tiles[2].Get()}));
    tiles[2]->SetHasWord(true);
    tiles[3]->SetHasWord(true);
    EXPECT_TRUE(tiles[0]->GetRemainLexicombConnect().empty());
}

// ---- the generator --------------------------------------------------------------------------------

TEST_F(GeneratorTest, OneLetterWordTakesOnePoolTileAndNothingElse) {
    session_->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 1;
    const Layer layer = Prepare(MakeLayer({{1}, {0, 2}, {1}}), {"A"});
    // One direct call is one attempt, and with a single variant wanted it finishes the layer. One
    // letter gives a pool of one tile, so tile 0 is the sole candidate and its neighbour must stay
    // free.
    layer.generator->MakeLevelPosition();
    ASSERT_TRUE(layer.generator->LoadBoardSuccess);
    EXPECT_EQ(Taken(*layer.container), (std::vector<bool>{true, false, false}));
    // The data is JSON nested as strings: the cells of a word become one string, the words of a
    // variant are an array of such strings, and the layer is an array of variants. Comparing the
    // text therefore also fixes the escaping at each level.
    EXPECT_EQ(layer.generator->jsonData,
              JsonArray::ToJson(std::vector<std::string>{JsonArray::ToJson(std::vector<std::string>{
                  JsonArray::ToJson(std::vector<LexicombCell>{{0, 0, "A", "A", 0}})})}));
}

// A word without letters (a word-list line of white space) takes no tile: a layer with as many
// tiles as letters still lays out, the empty word with no cells.
TEST_F(GeneratorTest, AWordWithoutLettersTakesNoTile) {
    session_->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 1;
    const Layer layer = Prepare(MakeLayer({{1}, {0}}), {"", "ON"});
    RunUntilDone(*layer.generator, 10);
    ASSERT_TRUE(layer.generator->LoadBoardSuccess);
    EXPECT_EQ(Taken(*layer.container), (std::vector<bool>{true, true}));
    // A variant is decoded in two steps, first to one string per word and then to that word's
    // cells. The empty word keeps its place, so index 0 belongs to it and index 1 to ON.
    const std::vector<std::string> variant = *JsonArray::FromJson<std::string>(layer.generator->GetGridCellsData().front());
    ASSERT_EQ(variant.size(), 2u);
    EXPECT_TRUE(JsonArray::FromJson<LexicombCell>(variant[0])->empty());
    EXPECT_EQ(JsonArray::FromJson<LexicombCell>(variant[1])->size(), 2u);
}

// Tile 0 has two free neighbours: the first is drawn, the last never; tile 1 has one, and it is
// taken.
TEST_F(GeneratorTest, TheLastOfSeveralFreeNeighboursIsNeverDrawn) {
    session_->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 200;
    const Layer layer = Prepare(MakeLayer({{1, 2}, {0}, {0}}), {"ON"});
    // 200 attempts for 200 variants means that none failed. Two letters limit the start to tiles 0
    // and 1. From 0 the free neighbours are 1 and 2, and 1 is drawn; from 1 the way leads to 0.
    // The set folds the 200 results into these two layouts, and so many draws make it practically
    // certain that both occur.
    EXPECT_EQ(RunUntilDone(*layer.generator), 200);
    std::set<std::string> variants(layer.generator->GetGridCellsData().begin(), layer.generator->GetGridCellsData().end());
    const auto variant = [](int first, int second) {
        return JsonArray::ToJson(std::vector<std::string>{
            JsonArray::ToJson(std::vector<LexicombCell>{{first, 0, "O", "ON", first}, {second, 0, "N", "ON", second}})});
    };
    EXPECT_EQ(variants, (std::set<std::string>{variant(0, 1), variant(1, 0)}));
    EXPECT_FALSE(layer.container->lexicombObjs[2]->HasWord());
}

// Tile 0's only neighbour lies beyond the first N tiles: once a chain took it, it stays taken and
// no later attempt of the layer succeeds. Failed attempts log the share of variants made.
TEST_F(GeneratorTest, ATileBeyondThePoolStaysTakenAndFailuresLogProgress) {
    struct Case {
        int variants;
        const char* progress;
    };
    // Two letters make tiles 0 and 1 the pool. A start on tile 1 finds no neighbour and fails; a
    // start on tile 0 takes tile 2 and makes the first variant. Tile 2 then stays taken, so tile 0
    // has no free neighbour again. One variant made out of 2, 3 or 4 wanted gives 50%, 33.33334%
    // (float rounding) or 25%.
    for (const Case& c : {Case{2, "Proccess : 50%"}, Case{3, "Proccess : 33.33334%"}, Case{4, "Proccess : 25%"}}) {
        session_->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = c.variants;
        const Layer layer = Prepare(MakeLayer({{2}, {}, {0}}), {"ON"});
        io_test::LogRecorder log;
        RunUntilDone(*layer.generator, 100);
        EXPECT_FALSE(layer.generator->LoadBoardSuccess);
        ASSERT_EQ(layer.generator->GetGridCellsData().size(), 1u);
        EXPECT_TRUE(layer.container->lexicombObjs[2]->HasWord());
        const std::vector<std::string> lines = log.Of(engine::LogLevel::Info);
        std::set<std::string> distinct(lines.begin(), lines.end());
        // Attempts that fail before the first variant log 0%. How many of them occur depends on
        // the random start, so that line is removed before comparing.
        distinct.erase("Proccess : 0%");
        EXPECT_EQ(distinct, std::set<std::string>{c.progress}) << c.variants;
    }
}

// One-letter words start on the first tiles of the list. Words that no neighbour joins lie in
// separate islands: that attempt fails like one that runs out of neighbours, and is logged.
TEST_F(GeneratorTest, WordsInSeparateIslandsAreAFailedAttempt) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> neighbours;
        std::vector<std::string> words;
        bool laidOut;
    };
    // In the "apart" case the two letters take tiles 0 and 1, whose sole neighbour is tile 2, so
    // the words do not touch. A third one-letter word widens the pool to three tiles and fills
    // tile 2, which joins them. The last case shows that a word without cells does not count as an
    // island of its own.
    const std::vector<Case> cases = {
        {"side by side", {{1}, {0}}, {"A", "B"}, true},
        {"apart", {{2}, {2}, {0, 1}}, {"A", "B"}, false},
        {"joined through a third word", {{2}, {2}, {0, 1}}, {"A", "B", "C"}, true},
        {"one word", {{1}, {0}}, {"AB"}, true},
        {"one word and one without letters", {{1}, {0}}, {"", "AB"}, true},
    };
    for (const Case& c : cases) {
        session_->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 1;
        const Layer layer = Prepare(MakeLayer(c.neighbours), c.words);
        io_test::LogRecorder log;
        RunUntilDone(*layer.generator, 20);
        EXPECT_EQ(layer.generator->LoadBoardSuccess, c.laidOut) << c.what;
        if (!c.laidOut) {
            // No variant has been made when the first attempt fails, so the share logged is zero.
            EXPECT_EQ(log.Of(engine::LogLevel::Info).front(), "Proccess : 0%") << c.what;
        }
    }
}

// The groups of neighbouring words of one variant on the layer's template.
int Islands(const std::string& variant, const LexicombContainer& layer) {
    const position_check::TemplateTiles tiles = position_check::Describe(layer);
    std::vector<std::set<int>> words;
    const std::vector<std::string> wordTexts = *JsonArray::FromJson<std::string>(variant);
    for (const std::string& word : wordTexts) {
        words.emplace_back();
        const std::vector<LexicombCell> cells = *JsonArray::FromJson<LexicombCell>(word);
        // Cells are turned into tile indices because the neighbour sets are kept by index. The
        // lookup with at throws if a layout names a cell that the template does not have.
        for (const LexicombCell& cell : cells) words.back().insert(tiles.indexByCell.at({cell.x, cell.y}));
    }
    // Each word starts as its own group, numbered by its position. Touching words then take the
    // lower number until a pass changes nothing. If word 0 touches word 2 and word 2 touches word
    // 1, the groups 0, 1, 2 become 0, 1, 0 and then 0, 0, 0: one island. A word without cells
    // touches nothing and would be counted separately.
    std::vector<int> group(words.size());
    for (size_t w = 0; w < words.size(); ++w) group[w] = static_cast<int>(w);
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t a = 0; a < words.size(); ++a) {
            for (size_t b = 0; b < words.size(); ++b) {
                const bool touch = std::any_of(words[a].begin(), words[a].end(), [&](int tile) {
                    return std::any_of(words[b].begin(), words[b].end(), [&](int other) { return tiles.neighbours[static_cast<size_t>(tile)].contains(other); });
                });
                // Numbers are only ever lowered, which guarantees that the outer loop ends.
                if (touch && group[b] > group[a]) {
                    group[b] = group[a];
                    joined = true;
                }
            }
        }
    }
    return static_cast<int>(std::set<int>(group.begin(), group.end()).size());
}

TEST_F(GeneratorTest, EveryVariantOfAFewShortWordsIsOneIsland) {
    // The sets have 9, 15 and 25 letters; 25 is the limit up to which the split fills a layer with
    // several words.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"CAT", "DOG", "OWL"}, {"ANT", "BEE", "ELK", "HEN", "PIG"},
                                                  {"OX", "YAK", "MOOSE", "LLAMA", "HORSE", "SHEEP"}}) {
        // The layouts depend on the engine's shared random numbers, so a fixed seed for each word
        // set makes a failure repeatable and independent of the tests that ran before.
        engine::Random::Seed(7);
        const Layer layer = Prepare(engine::Instantiate(LayerTemplate::Make()), words);
        RunUntilDone(*layer.generator);
        ASSERT_TRUE(layer.generator->LoadBoardSuccess) << words.front();
        for (const std::string& variant : layer.generator->GetGridCellsData()) {
            EXPECT_EQ(Islands(variant, *layer.container), 1) << words.front() << ": " << variant;
        }
    }
}

// A repeated word is a permanent failure, unlike an attempt that runs out of neighbours. It sets a
// flag that stays until Setup, and the total log count of 1 shows that no progress lines accompany
// the error.
TEST_F(GeneratorTest, AWordTwiceInALayerNeverLaysOutAndIsLoggedOnce) {
    const Layer layer = Prepare(engine::Instantiate(LayerTemplate::Make()), {"CAT", "CAT"});
    io_test::LogRecorder log;
    RunUntilDone(*layer.generator, 50);
    EXPECT_FALSE(layer.generator->LoadBoardSuccess);
    EXPECT_TRUE(layer.generator->GetGridCellsData().empty());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"LexicombContainerCreateLevelPosition: the word 'CAT' is twice in one layer; "
                                                      "the layer cannot be laid out"}));
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_TRUE(layer.generator->CannotLayOut());
    // The next level's layer starts afresh.
    layer.generator->Setup();
    EXPECT_FALSE(layer.generator->CannotLayOut());
}

TEST_F(GeneratorTest, AFinishedLayerHoldsEveryVariantAndReportsOnce) {
    // These words have 8 + 8 + 7 + 2 = 25 letters, exactly the limit of a shared layer, so the
    // finished layout is checked at full load.
    const std::vector<std::string> words{"HEADREST", "RADIATOR", "BATTERY", "OX"};
    const Layer layer = Prepare(engine::Instantiate(LayerTemplate::Make()), words);
    int reports = 0;
    layer.generator->onLoadBoardSuccess = [&] { ++reports; };
    io_test::LogRecorder log;
    RunUntilDone(*layer.generator);
    ASSERT_TRUE(layer.generator->LoadBoardSuccess);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(layer.generator->jsonData, JsonArray::ToJson(layer.generator->GetGridCellsData()));
    const std::vector<std::string> lines = log.Of(engine::LogLevel::Info);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "json " + layer.generator->jsonData);

    std::vector<std::string> faults;
    position_check::CheckLayer(layer.generator->jsonData, words, position_check::Describe(*layer.container), 10, "layer", faults);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();

    // Setup starts the next level's layer afresh.
    layer.generator->Setup();
    EXPECT_FALSE(layer.generator->LoadBoardSuccess);
    EXPECT_TRUE(layer.generator->jsonData.empty());
    EXPECT_TRUE(layer.generator->GetGridCellsData().empty());
}

TEST_F(GeneratorTest, TheSameSeedGivesTheSameLayouts) {
    std::vector<std::string> layouts;
    for (int run = 0; run < 2; ++run) {
        // Seeding again inside the loop, before the layer is prepared, gives both runs the same
        // sequence of draws from the very start.
        engine::Random::Seed(99);
        const Layer layer = Prepare(engine::Instantiate(LayerTemplate::Make()), {"PEDAL", "CLUTCH", "HORN"});
        RunUntilDone(*layer.generator);
        layouts.push_back(layer.generator->jsonData);
    }
    EXPECT_EQ(layouts[0], layouts[1]);
}

// ---- the file writer --------------------------------------------------------------------------------

class PositionFileWriterTest : public GeneratorTest {
protected:
    // The generators of a finished two-layer level.
    std::vector<engine::Ref<LexicombContainerCreateLevelPosition>> MakeLevel() {
        std::vector<engine::Ref<LexicombContainerCreateLevelPosition>> generators;
        for (const auto& words : layers_) {
            const Layer layer = Prepare(engine::Instantiate(LayerTemplate::Make()), words);
            RunUntilDone(*layer.generator);
            generators.emplace_back(layer.generator);
        }
        // The checks need the template's cells and neighbours. Both layers are copies of the same
        // template, so the first one describes them both. tiles_ is empty until this method has
        // run.
        tiles_ = position_check::Describe(*generators[0]->GetLexicombContainer());
        return generators;
    }
    // Sets up a writer in a session that stands at level 42 and counts how often the next level is
    // started. The callback keeps the pointer, so the counter must live as long as the writer may
    // call it.
    MakePositionCreateFile* MakeWriter(const std::string& originPath, int* starts) {
        auto* writer = engine::GameObject::Create("LayersManager")->AddComponent<MakePositionCreateFile>();
        writer->originPath = originPath;
        writer->playGameLastLevel = [starts] { ++*starts; };
        session_->currentLevelData = std::make_shared<LevelData>();
        session_->currentLevelData->wordListAsset = "LevelPosition/level_0042";
        session_->GetDataInGame()->lastLevel = 42;
        return writer;
    }

    // The first layer is full with 4 + 4 + 4 + 5 + 8 = 25 letters and the second has 8, so the
    // file covers a full and a sparse layer.
    const std::vector<std::vector<std::string>> layers_{{"BELT", "FUEL", "TIRE", "PEDAL", "HEADREST"}, {"AXLE", "HOOD"}};
    position_check::TemplateTiles tiles_;
    io_test::TempDir dir_;
};

TEST_F(PositionFileWriterTest, TheFileHoldsOneStringPerLayerAndMovesOnToTheNextLevel) {
    int starts = 0;
    MakePositionCreateFile* writer = MakeWriter((dir_.Path() / "Resources").string(), &starts);
    // The level is generated before the recorder exists, because the generator logs information
    // lines too and the first recorded line is expected to come from the writer.
    const auto generators = MakeLevel();
    io_test::LogRecorder log;
    writer->CreateFileJson(generators);

    const std::string text = io_test::ReadFile(dir_ / "Resources/level_0042_Position.json");
    const std::vector<std::string> faults = position_check::CheckFile(text, layers_, tiles_, 10, "level 42");
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_EQ(JsonArray::FromJson<std::string>(text)->size(), 2u);
    const std::vector<std::string> lines = log.Of(engine::LogLevel::Info);
    EXPECT_EQ(lines.front(), "Create Level Position Success");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Create File Json Position Success"), lines.end());
    // After a successful write the level number goes from 42 to 43 in the session and in the
    // stored preferences, and the next level is started exactly once.
    EXPECT_EQ(session_->GetDataInGame()->lastLevel, 43);
    EXPECT_NE(engine::Prefs::GetString("Data").find("\"lastLevel\":43"), std::string::npos);
    EXPECT_EQ(starts, 1);
}

TEST_F(PositionFileWriterTest, AFailedWriteStopsTheChain) {
    // A plain file stands where the output folder should be, so nothing can be created beneath it
    // and the write must fail. The level number and the start counter then have to stay as they
    // were.
    io_test::WriteFile(dir_ / "file", "not a folder");
    int starts = 0;
    MakePositionCreateFile* writer = MakeWriter(dir_ / "file", &starts);
    io_test::LogRecorder log;
    writer->CreateFileJson(MakeLevel());
    EXPECT_EQ(log.Errors().size(), 1u);
    const std::vector<std::string> lines = log.Of(engine::LogLevel::Info);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Create File Json Position Success"), lines.end());
    EXPECT_EQ(session_->GetDataInGame()->lastLevel, 42);
    EXPECT_EQ(starts, 0);
}

TEST_F(PositionFileWriterTest, TheOutputFolderIsUnderTheDataFolder) {
    // The component is added directly and not through MakeWriter, which would overwrite the
    // default path under test.
    auto* writer = engine::GameObject::Create("LayersManager")->AddComponent<MakePositionCreateFile>();
    EXPECT_EQ(writer->originPath, MakePositionCreateFile::DataPath() + "/TarnhollowLexicombAssets/Resources/LevelPosition");
}

TEST(PositionFileNameTest, OnlyPlainFileNamesAreAccepted) {
    struct Case {
        const char* wordListAsset;
        const char* fileName;  // null: rejected
    };
    // The file name is the part after the last slash plus the suffix. A single dot is kept, as in
    // c.d, but an empty name or one with two dots in a row is refused, even inside a name such as
    // x..y. Each refusal logs one error.
    const Case cases[] = {{"LevelPosition/level_0001", "level_0001_Position.json"},
                          {"level_7", "level_7_Position.json"},
                          {"a/b/c.d", "c.d_Position.json"},
                          {"LevelPosition/", nullptr},
                          {"", nullptr},
                          {"LevelPosition/..", nullptr},
                          {"LevelPosition/x..y", nullptr},
                          {"LevelPosition\\..\\evil", nullptr}};
    for (const Case& c : cases) {
        io_test::LogRecorder log;
        const std::optional<std::string> name = MakePositionCreateFile::PositionFileName(c.wordListAsset);
        if (c.fileName == nullptr) {
            EXPECT_FALSE(name) << c.wordListAsset;
            EXPECT_EQ(log.Errors().size(), 1u) << c.wordListAsset;
        } else {
            EXPECT_EQ(name, std::optional<std::string>(c.fileName)) << c.wordListAsset;
        }
    }
}

TEST(CreateGameLevelJsonTest, ReplacesTheFileWithTheTextAsIs) {
    io_test::TempDir dir;
    const std::string path = dir / "deep/folder/level_Position.json";
    ASSERT_TRUE(MakePositionCreateFile::CreateGameLevelJson("a much longer first text", path));
    // The second text is shorter than the first, so remains of the old content would show if the
    // file were not cut off. Its quotes and its two-byte letter must come back byte for byte. The
    // first call also shows that missing folders are created.
    ASSERT_TRUE(MakePositionCreateFile::CreateGameLevelJson("{\"private_ad\":[\"\xC3\x89\"]}", path));
    EXPECT_EQ(io_test::ReadFile(path), "{\"private_ad\":[\"\xC3\x89\"]}");
}

// ---- the split of a level's words into layers ---------------------------------------------------------

TEST(WordLayersTest, WordsFillLayersOfAtMost25LettersInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::vector<std::vector<std::string>> layers;
        std::vector<int> letters;
    };
    const std::string eight = "ABCDEFGH";
    // Three words of 8 letters make 24: one more letter fits at 25, while two would make 26 and
    // open a new layer. Layers are filled strictly in order, so K joins IJ although the first
    // layer still has room for one letter. A word of 30 letters is neither split nor preceded by
    // an empty layer.
    const Case cases[] = {
        {"no words, no layers", {}, {}, {}},
        {"exactly 25 letters", {eight, eight, eight, "I"}, {{eight, eight, eight, "I"}}, {25}},
        {"the word that passes 25 opens the next layer", {eight, eight, eight, "IJ"}, {{eight, eight, eight}, {"IJ"}}, {24, 2}},
        {"a later short word does not move up", {eight, eight, eight, "IJ", "K"}, {{eight, eight, eight}, {"IJ", "K"}}, {24, 3}},
        {"a word longer than a layer stands alone", {std::string(30, 'A'), "BC"}, {{std::string(30, 'A')}, {"BC"}}, {30, 2}},
        {"letters beyond the basic plane count twice", {std::string(24, 'A'), "\xF0\x9F\x98\x80"},
         {{std::string(24, 'A')}, {"\xF0\x9F\x98\x80"}}, {24, 2}},
    };
    for (const Case& c : cases) {
        const auto words = Words(c.words);
        if (!words.empty()) words.back()->completed = true;  // found words count as well
        const WordLayers split = WordLayers::Split(words);
        std::vector<std::vector<std::string>> layers;
        for (const auto& layer : split.allWordsInLevel) {
            layers.emplace_back();
            for (const auto& word : layer) layers.back().push_back(word->word);
        }
        EXPECT_EQ(layers, c.layers) << c.what;
        EXPECT_EQ(split.totalCharInLayer, c.letters) << c.what;
    }
}

TEST(WordLayersTest, LettersAreCodePoints) {
    EXPECT_EQ(WordLayers::Letters("CAT"), (std::vector<std::string>{"C", "A", "T"}));
    // The text is six bytes long, with letters of two, one and three bytes. It must be cut between
    // letters and never inside one, which gives a length of 3.
    EXPECT_EQ(WordLayers::Letters("\xC3\x89T\xE2\x82\xAC"), (std::vector<std::string>{"\xC3\x89", "T", "\xE2\x82\xAC"}));
    EXPECT_TRUE(WordLayers::Letters("").empty());
    EXPECT_EQ(WordLayers::Length("\xC3\x89T\xE2\x82\xAC"), 3);
}

}  // namespace
