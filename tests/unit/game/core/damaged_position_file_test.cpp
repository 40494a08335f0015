// A level whose shipped position file was damaged still opens, says so once, and is won by touch
// along each word's own tiles.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "content/LayerTemplate.h"
#include "drive/AutoPlayer.h"
#include "support/GzipBytes.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/core/DamagedPositionFiles.h"
#include "unit/game/core/SessionTestScene.h"

namespace {

using damaged_positions::Damage;

// Shared by the plain and the compressed suites: it sets up one level of known words, plays it by
// touch and compares the logged problems with the expected line.
class DamagedFileFixture : public session_test::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // Set after the base SetUp, which would otherwise put its own value of 2 back.
        session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL = 10;
        // The booster bar's buttons sit on the board's middle here; the touches are for the tiles.
        boosters->transform->anchoredPosition = {0.0f, -2000.0f};
    }

    // The file's level as level 1, without a position file.
    std::shared_ptr<LevelData> AddWordsLevel() {
        auto level = std::make_shared<LevelData>();
        level->ID = 1;
        level->levelName = "Animal Parts 3";
        // The expected messages quote this path, so it has to stay in step with them.
        level->wordListAsset = "LevelPosition/test_1";
        for (const auto& layer : damaged_positions::kWords) {
            for (const std::string& word : layer) level->wordsInLevel.push_back(std::make_shared<WordData>(WordData{word, 0, false}));
        }
        // The level carries ID 1, so it must be the first in the catalogue for PlayUntilOpen(1) to
        // open it.
        session->allLevel.push_back(level);
        return level;
    }
    // The file's level as level 1, with text as its position file.
    void AddFileLevel(const std::string& text) { WritePositionFile(*AddWordsLevel(), text); }

    // Opens level 1 and wins it by touch; the warnings and errors logged on the way are expected.
    void PlayAndWin(const std::string& expected) {
        // Recording starts before the level opens, so that messages about its position file are
        // caught.
        io_test::LogRecorder log;
        PlayUntilOpen(1);
        WinByTouch();
        // Warnings and errors are joined into one list and compared as a whole: a second message
        // or an unexpected error fails the test just as a missing line does.
        std::vector<std::string> problems = log.Warnings();
        for (const std::string& error : log.Errors()) problems.push_back(error);
        EXPECT_EQ(problems, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
        for (const std::string& line : log.Of(engine::LogLevel::Info)) {
            // A search from the back limited to position 0 can match only at the start, so this
            // tests for a prefix.
            EXPECT_NE(line.rfind("Proccess", 0), 0u) << "a layout made at play time logs its attempts";
            EXPECT_NE(line.rfind("json ", 0), 0u) << "a layout made at play time logs its text";
        }
    }

    static PositionFile::Board TemplateBoard() {
        // A layer is made just to read the template's tiles; the board is taken from it before the
        // layer is destroyed, so none is left over in the scene.
        LexicombContainer* layer = engine::Instantiate<LexicombContainer>(LayerTemplate::Make());
        const PositionFile::Board board = PositionFile::Board::Of(layer->lexicombObjs);
        engine::Destroy(layer->gameObject);
        return board;
    }

    // Spells every word of every layer along its own tiles, as the bot does, until the win.
    void WinByTouch() {
        // Seven turns, one for each word of the level. After each of the first six the board must
        // open again; the seventh is followed by the win popup instead.
        for (int word = 0; word < 7; ++word) {
            const LexicombContainer& layer = *manager->GetCurrentLexicombLayer();
            const std::string next = AutoPlayer::NextWord(layer);
            const auto path = AutoPlayer::FindPath(layer, next);
            ASSERT_TRUE(path) << next;
            std::vector<LexicombObj*> own;
            for (const auto& tile : layer.GetLexicombsLayer().at(next)) own.push_back(tile.Get());
            // Tiles are compared by identity, not by letter: a path through another tile with the
            // same letter spells the word but fails here.
            ASSERT_EQ(*path, own) << next << " is not spelled along its own tiles";
            touch.Down(path->front()->transform->GetPosition().XY());
            for (size_t i = 1; i < path->size(); ++i) touch.Move((*path)[i]->transform->GetPosition().XY());
            touch.Up(path->back()->transform->GetPosition().XY());
            if (word < 6) {
                ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::BoardOpen(); }, 1200)) << next;
            }
        }
        EXPECT_TRUE(host.StepUntil([this] { return winPopup->showingCalls > 0; }, 1200));
    }
};

class DamagedPositionFileTest : public DamagedFileFixture, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPositionFileTest, TheLevelOpensWithOneLineAboutTheFileAndIsWonByTouch) {
    const Damage& damage = GetParam();
    std::string expected;
    // Damage comes in two kinds: a text that replaces the whole file, or an edit of the decoded
    // real file. The first spoils all layers, the second is reported for a single layer.
    if (damage.text != nullptr) {
        AddFileLevel(damage.text);
        expected = "LexicombContainerManager: position file 'LevelPosition/test_1_Position' is unreadable (not a "
                   "{\"private_ad\":[...]} document); its layers are laid out now";
    } else {
        damaged_positions::Layout layout = damaged_positions::Decode(damaged_positions::RealFile());
        // The edit changes the layout in place and returns the expected reason, so it must run
        // before Encode. An empty reason means that the layout still plays as stored and nothing
        // is logged.
        const std::string reason = damage.edit(layout, TemplateBoard());
        AddFileLevel(damaged_positions::Encode(layout));
        if (!reason.empty()) {
            expected = "LexicombContainer: level 1 (LevelPosition/test_1_Position), layer " + std::to_string(damage.layer) +
                       ", variant 0 refused (" + reason + "); laying its words out now";
        }
    }
    PlayAndWin(expected);
}

std::vector<Damage> Cases() {
    std::vector<Damage> cases = damaged_positions::ContentEdits();
    // An untouched file goes through the same decoding, encoding and play as a control; its empty
    // reason expects a quiet log.
    cases.push_back({"no damage", [](damaged_positions::Layout&, const PositionFile::Board&) { return std::string(); }});
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so "a bad CRC"
// becomes "a_bad_CRC". Names must stay distinct after the replacement. The cast is needed because
// isalnum is undefined for negative values.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ContentEdits, DamagedPositionFileTest, ::testing::ValuesIn(Cases()), CaseName<Damage>);

// Damage to the shipped compressed file: its bytes made from the packed real file.
struct PackedDamage {
    const char* name;
    std::function<std::string(const std::string& packed)> edit;
    // Why the file cannot be read; empty when it plays as stored.
    const char* fault;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const PackedDamage& damage, std::ostream* out) { *out << damage.name; }

class DamagedPackedPositionFileTest : public DamagedFileFixture, public ::testing::WithParamInterface<PackedDamage> {};

TEST_P(DamagedPackedPositionFileTest, TheLevelOpensWithOneLineAboutTheFileAndIsWonByTouch) {
    const PackedDamage& damage = GetParam();
    // Only the compressed name is written, so no plain position file stands beside it.
    WriteShippedPositionFile(*AddWordsLevel(), damage.edit(testing_support::GzipBytes(damaged_positions::RealFile())));
    PlayAndWin(*damage.fault == '\0' ? std::string()
                                     : std::string("LexicombContainerManager: position file 'LevelPosition/test_1_Position' is unreadable (") +
                                           damage.fault + "); its layers are laid out now");
}

const PackedDamage kPackedDamage[] = {
    {"no damage", [](const std::string& packed) { return packed; }, ""},
    {"cut short", [](const std::string& packed) { return packed.substr(0, packed.size() / 2); }, "test_1_Position.json.gz: ends early"},
    {"a bad CRC",
     [](const std::string& packed) {
         std::string damaged = packed;
         // A gzip stream ends in eight bytes, the CRC and then the length. This changes the first
         // CRC byte and leaves data and length intact, so the checksum is what fails.
         damaged[damaged.size() - 8] = static_cast<char>(damaged[damaged.size() - 8] ^ 0x5a);
         return damaged;
     },
     "test_1_Position.json.gz: incorrect data check"},
    {"the plain file under the compressed name", [](const std::string&) { return damaged_positions::RealFile(); },
     "test_1_Position.json.gz: incorrect header check"},
    {"not JSON inside", [](const std::string&) { return testing_support::GzipBytes("not a layout"); },
     "not a {\"private_ad\":[...]} document"},
};

INSTANTIATE_TEST_SUITE_P(ShippedFile, DamagedPackedPositionFileTest, ::testing::ValuesIn(kPackedDamage), CaseName<PackedDamage>);

}  // namespace
