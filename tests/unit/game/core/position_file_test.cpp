// Every position file the build ships, read with a standard JSON reader and checked against the
// layer template and the level's words; and the game's own reader over damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/LayerTemplate.h"
#include "engine/core/Prefab.h"
#include "engine/io/Gzip.h"
#include "engine/io/Resources.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/JsonArray.h"
#include "game/core/MakePositionCreateFile.h"
#include "game/core/PositionFile.h"
#include "game/core/WordLayers.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/core/DamagedPositionFiles.h"
#include "unit/game/core/PositionFileCheck.h"

namespace {

// How many variants CheckFile is told to expect in each layer of a level. The reader tests further
// down write the same count as a plain 10 for the build's real file.
constexpr size_t kVariants = 10;

TEST(PositionFileTest, EveryLevelHasASoundPositionFile) {
    testing_support::TestHost host;
    const auto catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue);
    // Both judges of a file, the independent checker with its tiles and the game's reader with its
    // board, take their data from this one instantiated container, so a disagreement between them
    // cannot come from different layouts.
    const auto* layer = engine::Instantiate<LexicombContainer>(LayerTemplate::Make());
    const position_check::TemplateTiles tiles = position_check::Describe(*layer);
    const PositionFile::Board board = PositionFile::Board::Of(layer->lexicombObjs);
    const std::filesystem::path folder = std::filesystem::path(LEXICOMB_ASSETS_DIR) / "LevelPosition";

    // Collects the names that the levels call for, gathered while the loop runs and compared with
    // the folder's content at the end.
    std::set<std::string> expectedFiles;
    size_t faultyLevels = 0;
    for (const auto& level : catalogue->allLevel) {
        // The name is derived from the word list, while the text further down is loaded through
        // positionAsset. The assertion must stop the test here, because the next lines dereference
        // the optional.
        const std::optional<std::string> fileName = MakePositionCreateFile::PositionFileName(level->wordListAsset);
        ASSERT_TRUE(fileName);
        expectedFiles.insert(*fileName + engine::Gzip::kExtension);
        level->SetUp();
        std::vector<std::vector<std::string>> layers;
        const WordLayers split = WordLayers::Split(level->wordsInLevel);
        // Flattens the word objects into plain strings, one list per layer in layer order. Both
        // CheckFile and Read take the words in this form, and the layer index in the fault
        // messages refers to this order.
        for (const auto& words : split.allWordsInLevel) {
            layers.emplace_back();
            for (const auto& word : words) layers.back().push_back(word->word);
        }
        const std::string where = "level " + std::to_string(level->ID);
        // The game finds the file by its resource name.
        std::string fault;
        // An empty result means that the text could not be had. The fault string may still be
        // empty then, which is why the message below adds the bracketed reason only when there is
        // one.
        const std::optional<std::string> text = engine::Resources::LoadText(level->positionAsset, fault);
        std::vector<std::string> faults;
        // A missing resource is recorded as a fault of this level instead of ending the test, so
        // one run still covers the levels after it.
        if (!text) {
            faults.push_back(where + ": no resource " + level->positionAsset + (fault.empty() ? std::string() : " (" + fault + ")"));
        } else {
            faults = position_check::CheckFile(*text, layers, tiles, kVariants, where);
            // The game's own reader accepts every variant.
            const PositionFile::File read = PositionFile::Read(*text, layers, board);
            // Refusals come at three depths, and each has to be asked for separately: the whole
            // file, one layer of it, or a single variant of a layer. Looking at the file's fault
            // alone would let a refused variant pass unnoticed.
            if (!read.fault.empty()) faults.push_back(where + ": the game refuses the file: " + read.fault);
            for (size_t i = 0; i < read.layers.size(); ++i) {
                const PositionFile::Layer& layout = read.layers[i];
                if (!layout.fault.empty()) faults.push_back(where + " layer " + std::to_string(i) + ": the game refuses it: " + layout.fault);
                for (const PositionFile::Refusal& refusal : layout.refusals) {
                    faults.push_back(where + " layer " + std::to_string(i) + " variant " + std::to_string(refusal.variant) +
                                     ": the game refuses it: " + refusal.reason);
                }
            }
        }
        if (!faults.empty()) {
            ++faultyLevels;
            // Only the first five faulty levels print a message, each with its first fault and the
            // number of its faults. With eight faulty levels the log shows five messages, and the
            // count compared after the loop says 8.
            if (faultyLevels <= 5) ADD_FAILURE() << faults.front() << " (" << faults.size() << " faults)";
        }
    }
    EXPECT_EQ(faultyLevels, 0u);

    // Comparing whole sets catches both directions: a level whose file is absent from the folder,
    // and a leftover file that no level asks for.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Shipped compressed, and only so.
        if (name.find("_Position.json") != std::string::npos) files.insert(name);
    }
    EXPECT_EQ(files, expectedFiles);
}

}  // namespace

// ---- the reader ------------------------------------------------------------------------------------

namespace {

using damaged_positions::Damage;
using damaged_positions::kWords;

// Members are initialised in the order of their declaration, so the host already exists when the
// initialiser of board instantiates the template. Keep host first.
class PositionFileReadTest : public ::testing::Test {
protected:
    testing_support::TestHost host;
    const PositionFile::Board board = PositionFile::Board::Of(engine::Instantiate<LexicombContainer>(LayerTemplate::Make())->lexicombObjs);
};

// Compares what the reader returns, cell by cell, with a separate decoding of the same text. It
// also pins the order: word w of a variant must be word w of the layer's list, and cell j must be
// the j-th stored cell.
TEST_F(PositionFileReadTest, TheBuildsFileIsAcceptedWhole) {
    const std::string text = damaged_positions::RealFile();
    const PositionFile::File file = PositionFile::Read(text, kWords, board);
    EXPECT_EQ(file.fault, "");
    ASSERT_EQ(file.layers.size(), 2u);
    const damaged_positions::Layout stored = damaged_positions::Decode(text);
    for (size_t l = 0; l < 2; ++l) {
        const PositionFile::Layer& layer = file.layers[l];
        EXPECT_TRUE(layer.Playable());
        ASSERT_EQ(layer.variants.size(), 10u);
        for (size_t v = 0; v < 10; ++v) {
            // A refused variant is an empty optional, so this has to end the test before the next
            // line reaches through it.
            ASSERT_TRUE(layer.variants[v]);
            const auto& words = layer.variants[v]->words;
            ASSERT_EQ(words.size(), kWords[l].size());
            for (size_t w = 0; w < words.size(); ++w) {
                // Joining the cells' letters in their stored order shows that the cells follow the
                // word's spelling, which a check of each cell by itself would miss.
                std::string spelled;
                for (size_t j = 0; j < words[w].size(); ++j) {
                    const LexicombCell& cell = words[w][j];
                    const damaged_positions::Json& json = stored[l][v][w][j];
                    spelled += cell.letter;
                    EXPECT_EQ(cell.keyWord, kWords[l][w]);
                    EXPECT_EQ(std::make_pair(cell.x, cell.y), std::make_pair(json["x"].get<int>(), json["y"].get<int>()));
                }
                EXPECT_EQ(spelled, kWords[l][w]);
            }
        }
    }
}

// A case comes in one of two forms. Either it carries a text that replaces the whole file, or it
// carries an edit that spoils one layer of the decoded real file and returns the reason the reader
// must give.
TEST_F(PositionFileReadTest, ADamagedVariantIsRefusedWithItsReasonAndTheOthersStand) {
    std::vector<Damage> cases = damaged_positions::ContentEdits();
    for (Damage& damage : damaged_positions::MalformedVariants()) cases.push_back(std::move(damage));
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        // A text that is not the expected document fails as a whole: the file carries the fault
        // and there are no layers to look at, so the checks per layer are skipped.
        if (damage.text != nullptr) {
            const PositionFile::File file = PositionFile::Read(damage.text, kWords, board);
            EXPECT_EQ(file.fault, "not a {\"private_ad\":[...]} document");
            EXPECT_TRUE(file.layers.empty());
            continue;
        }
        // Decoded afresh for each case, since the edit changes the layout in place and damage
        // would otherwise pile up from one case to the next.
        damaged_positions::Layout layout = damaged_positions::Decode(damaged_positions::RealFile());
        const std::string reason = damage.edit(layout, board);
        const PositionFile::File file = PositionFile::Read(damaged_positions::Encode(layout), kWords, board);
        EXPECT_EQ(file.fault, "");
        ASSERT_EQ(file.layers.size(), 2u);
        for (size_t l = 0; l < 2; ++l) {
            const PositionFile::Layer& layer = file.layers[l];
            ASSERT_EQ(layer.variants.size(), 10u);
            // The edits hit variant 0 of damage.layer. That slot stays in the list as an empty
            // optional, so the size remains ten and variants 1 to 9 keep their indices; the other
            // layer must show no refusal at all.
            const bool damaged = l == damage.layer;
            EXPECT_EQ(layer.variants[0].has_value(), !damaged);
            for (size_t v = 1; v < 10; ++v) EXPECT_TRUE(layer.variants[v]) << "layer " << l << " variant " << v;
            ASSERT_EQ(layer.refusals.size(), damaged ? 1u : 0u);
            if (damaged) {
                EXPECT_EQ(layer.refusals[0].variant, 0u);
                EXPECT_EQ(layer.refusals[0].reason, reason);
            }
        }
    }
}

// A row of tiles (0, 0) ... (0, 4), each the neighbour of the next.
PositionFile::Board Row() {
    PositionFile::Board board;
    for (int y = 0; y < 5; ++y) {
        board.cells.emplace_back(0, y);
        board.neighbours.emplace_back();
        // Neighbours are indices into cells. Tile 0 gets {1}, tile 2 gets {1, 3} and tile 4 gets
        // {3}, so the ends of the row have a single neighbour.
        if (y > 0) board.neighbours.back().push_back(static_cast<size_t>(y - 1));
        if (y < 4) board.neighbours.back().push_back(static_cast<size_t>(y + 1));
    }
    return board;
}

// Lays a word along x = 0 with y growing from firstY: "AB" from 2 puts A on (0, 2) and B on (0,
// 3). Nothing limits y to the five tiles of Row, so a long word runs past its end.
std::string WordText(const std::string& word, int firstY) {
    std::vector<LexicombCell> cells;
    for (size_t j = 0; j < word.size(); ++j) cells.push_back({0, firstY + static_cast<int>(j), word.substr(j, 1), word, 0});
    return JsonArray::ToJson(cells);
}

// One layer text with the words it is read against. A fault concerns the layer as a whole, while
// reasons holds one entry for each variant that is turned down.
struct LayerCase {
    const char* name;
    std::string text;
    std::vector<std::string> words;
    std::string fault;
    std::vector<std::string> reasons;  // of the refused variants, in order
    size_t accepted;
};

TEST(PositionFileLayerTest, LayerStrings) {
    const PositionFile::Board board = Row();
    // The texts are nested: a layer is a list of variant strings, a variant is a list of word
    // strings, and a word is a list of cells. Here abab is therefore a single variant holding two
    // words, not two variants.
    const std::string abab = JsonArray::ToJson(std::vector<std::string>{WordText("AB", 0), WordText("AB", 2)});
    const std::string ab = JsonArray::ToJson(std::vector<std::string>{WordText("AB", 0)});
    const std::string ba = JsonArray::ToJson(std::vector<std::string>{WordText("BA", 0)});
    const std::vector<LayerCase> cases = {
        {"a word the layer lists twice, placed twice", JsonArray::ToJson(std::vector<std::string>{abab}), {"AB", "AB"}, "", {}, 1},
        {"placed once only", JsonArray::ToJson(std::vector<std::string>{ab}), {"AB", "AB"}, "", {"'AB' is not placed"}, 0},
        {"placed twice, listed once", JsonArray::ToJson(std::vector<std::string>{abab}), {"AB"}, "", {"'AB' is placed twice"}, 0},
        {"a variant per index", JsonArray::ToJson(std::vector<std::string>{ab, ba, ab}), {"AB"}, "", {"'BA' is not a word of the layer"}, 2},
        {"a variant that is no document", JsonArray::ToJson(std::vector<std::string>{"[]"}), {"AB"}, "",
         {"its words: not a {\"private_ad\":[...]} document"}, 0},
        {"a word that is no string", "{\"private_ad\":[\"{\\\"private_ad\\\":[1]}\"]}", {"AB"}, "", {"its words: element 0 is not a string"}, 0},
        {"a word that is no document", JsonArray::ToJson(std::vector<std::string>{JsonArray::ToJson(std::vector<std::string>{"AB"})}),
         {"AB"}, "", {"word 0 is not a {\"private_ad\":[...]} document"}, 0},
        {"a long word is cut in the reason", JsonArray::ToJson(std::vector<std::string>{JsonArray::ToJson(std::vector<std::string>{
             WordText(std::string(50, 'Q'), 0)})}), {"AB"}, "", {"'" + std::string(40, 'Q') + "...' is not a word of the layer"}, 0},
        {"no variant", JsonArray::ToJson(std::vector<std::string>{}), {"AB"}, "it holds no variant", {}, 0},
        {"variants that are no strings", "{\"private_ad\":[{}]}", {"AB"}, "element 0 is not a string", {}, 0},
        {"no document", "[]", {"AB"}, "not a {\"private_ad\":[...]} document", {}, 0},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PositionFile::Layer layer = PositionFile::ReadLayer(c.text, c.words, board);
        EXPECT_EQ(layer.fault, c.fault);
        std::vector<std::string> reasons;
        for (const PositionFile::Refusal& refusal : layer.refusals) reasons.push_back(refusal.reason);
        EXPECT_EQ(reasons, c.reasons);
        EXPECT_EQ(static_cast<size_t>(std::count_if(layer.variants.begin(), layer.variants.end(), [](const auto& v) { return v.has_value(); })),
                  c.accepted);
        // One refused variant is enough to make the layer unplayable here: the case with ab, ba
        // and ab accepts two variants and still expects false.
        EXPECT_EQ(layer.Playable(), c.fault.empty() && c.reasons.empty());
    }
}

// The result has one layer for each word list passed in, not for each layer in the text. One
// stored layer against two lists gives a playable layer 0 and a layer 1 whose fault is "missing".
TEST(PositionFileLayerTest, AFileShortOfALayerMissesIt) {
    const std::string layer = JsonArray::ToJson(std::vector<std::string>{JsonArray::ToJson(std::vector<std::string>{WordText("AB", 0)})});
    const PositionFile::File file = PositionFile::Read(JsonArray::ToJson(std::vector<std::string>{layer}), {{"AB"}, {"AB"}}, Row());
    ASSERT_EQ(file.layers.size(), 2u);
    EXPECT_TRUE(file.layers[0].Playable());
    EXPECT_EQ(file.layers[1].fault, "missing");
}

}  // namespace
