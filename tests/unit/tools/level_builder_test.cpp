/*
 * Tests the level builder from its small parts up to a complete written catalogue. The first tests
 * feed hand-picked values to the ordering, layer splitting, random numbers, naming, difficulty
 * curve and file loaders. The fixture then writes synthetic themes to disk, loads them and plans
 * one catalogue, which its tests share and must leave unchanged. ExpectSoundCatalogue holds the
 * rules common to that catalogue and the one planned from the real themes. Play position and level
 * ID are different numbers here: difficulty, repeats and neighbouring themes go by position, while
 * the catalogue vector is in ID order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "level_builder/CatalogueWriter.h"
#include "level_builder/DifficultyCurve.h"
#include "level_builder/LevelOrder.h"
#include "level_builder/LevelPlanner.h"
#include "level_builder/PackNames.h"
#include "level_builder/Rng.h"
#include "level_builder/ThemeLibrary.h"
#include "level_builder/WordLayers.h"
#include "theme_check/WordList.h"
#include "ToolTestFiles.h"

namespace {

namespace fs = std::filesystem;

using Layers = std::vector<std::vector<std::string>>;

using tool_test::ReadFile;
using tool_test::WriteFile;

fs::path ScratchDir(const std::string& name) { return tool_test::ScratchDir("level_builder_test_" + name); }

// Sums word lengths without separators, the same measure the 25-letter layer limit is stated in.
std::size_t Letters(const std::vector<std::string>& words) {
    std::size_t letters = 0;
    for (const std::string& word : words) {
        letters += word.size();
    }
    return letters;
}

// The game's reading of a word list: cut at every line feed, the first piece is the name, empty
// pieces are skipped and white space is removed from the others.
struct ParsedList {
    std::string name;
    std::vector<std::string> words;
};

ParsedList ParseWordList(const std::string& text) {
    // Starting with one empty piece keeps front() valid even for empty text, which then gives an
    // empty name and no words.
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '\n') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    ParsedList list{pieces.front(), {}};
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // Emptiness is tested before white space is removed, so a piece holding only a carriage
        // return still becomes an empty word. The name is not stripped at all. Stray white space
        // in a written file therefore shows up as a mismatch in the read-back test, unless it sits
        // inside a word's line.
        if (pieces[i].empty()) {
            continue;
        }
        std::string word;
        std::copy_if(pieces[i].begin(), pieces[i].end(), std::back_inserter(word),
                     [](unsigned char c) { return !std::isspace(c); });
        list.words.push_back(word);
    }
    return list;
}

TEST(LevelOrderTest, MapsPositionsAndIdsBothWays) {
    // Positions 1 to 9 trade places with 1402 to 1410, so 2 gives 1403 and 1402 gives 1. The
    // values next to both ranges, 10, 1401 and 1411, stay as they are, as does 0.
    const std::vector<std::pair<int, int>> cases = {{1, 1402},   {2, 1403}, {9, 1410},    {1402, 1},   {1410, 9},
                                                    {10, 10},    {1401, 1401}, {1411, 1411}, {500, 500}, {0, 0}};
    for (const auto& [level, mapped] : cases) {
        EXPECT_EQ(LevelOrder::Map(level), mapped) << level;
    }
    // Mapping twice must return the start for each of the 1500 levels. That makes the map its own
    // inverse, which is why the same function serves for position to ID and ID to position.
    for (int level = 1; level <= 1500; ++level) {
        EXPECT_EQ(LevelOrder::Map(LevelOrder::Map(level)), level) << level;
    }
}

TEST(WordLayersTest, SplitsLikeTheGameSession) {
    const std::string eight(8, 'A');
    const std::string seven(7, 'B');
    const std::string five(5, 'C');
    struct Case {
        const char* name;
        std::vector<std::string> words;
        Layers layers;
    };
    // Splitting is greedy and looks only at the current layer. In the fill-back case 8 + 8 + 7
    // gives 23 letters and the next 5 would make 28, so a second layer opens; OX would still fit
    // the first layer at exactly 25 but has to follow into the second.
    const std::vector<Case> cases = {
        {"no words, no layers", {}, {}},
        {"one small layer", {"CAT", "DOG"}, {{"CAT", "DOG"}}},
        {"exactly 25 letters stay together", {five, five, five, five, five}, {{five, five, five, five, five}}},
        {"the 26th letter opens a layer", {five, five, five, five, five, "ANT"},
         {{five, five, five, five, five}, {"ANT"}}},
        {"a later short word never fills back", {eight, eight, seven, five, "OX"},
         {{eight, eight, seven}, {five, "OX"}}},
        {"three layers", {eight, eight, eight, eight, eight, eight, eight, eight, eight},
         {{eight, eight, eight}, {eight, eight, eight}, {eight, eight, eight}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordLayers::Split(c.words), c.layers) << c.name;
    }
}

TEST(RngTest, FollowsSplitMix64AndStaysInRange) {
    // The three values are the known first outputs of SplitMix64 for seed 0. A change to the
    // generator would change the plans drawn from it, so they are pinned exactly.
    Rng rng(0);
    EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(rng.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(rng.Next(), 0x06C45D188009454Full);
    // The seed is fixed, so these 200 draws are the same on each run and the check that all seven
    // values turn up cannot fail by chance.
    std::set<std::size_t> seen;
    for (int i = 0; i < 200; ++i) {
        const std::size_t value = rng.Below(7);
        ASSERT_LT(value, 7u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST(LevelNameTest, NumbersRepeatsAndShortensLongTitles) {
    struct Case {
        std::string title;
        int occurrence;
        int uses;
        std::string name;
    };
    // The cases fit an 18-character limit, and room is reserved for the largest number the title
    // will need, not the current one. "Parts of a House 2" is 18 characters, but with 12 uses
    // "Parts of a House 12" would be 19, so the theme is shortened to "House" from the start. The
    // first occurrence carries no number. A single long word is cut instead: 16 letters plus " 2"
    // makes 18.
    const std::vector<Case> cases = {
        {"Fruits", 1, 9, "Fruits"},
        {"Fruits", 3, 9, "Fruits 3"},
        {"Character Traits", 2, 9, "Character Traits 2"},
        {"Character Traits", 10, 10, "Traits 10"},
        {"Musical Instruments", 1, 9, "Instruments"},
        {"Maps and Directions", 4, 9, "Maps 4"},
        {"Parts of a House", 2, 12, "House 2"},
        {"Reptiles and Frogs", 1, 1, "Reptiles and Frogs"},
        {"Supercalifragilisticexpialidocious", 2, 3, "Supercalifragili 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelPlanner::LevelName(c.title, c.occurrence, c.uses), c.name) << c.title;
    }
}

TEST(DifficultyCurveTest, EachPackRisesToItsLastLevelAndTheNextStartsWithARelief) {
    double previousPack = 0;
    for (int pack = 0; pack < 150; ++pack) {
        double sum = 0;
        for (int slot = 1; slot <= 10; ++slot) {
            const int position = pack * 10 + slot;
            sum += DifficultyCurve::Letters(position);
            // Inside a pack the letter count rises strictly; the first slot of a later pack must
            // drop below the last slot of the pack before. Position 1 has no predecessor and is
            // not compared.
            if (slot > 1) {
                EXPECT_GT(DifficultyCurve::Letters(position), DifficultyCurve::Letters(position - 1)) << position;
            } else if (pack > 0) {
                EXPECT_LT(DifficultyCurve::Letters(position), DifficultyCurve::Letters(position - 1)) << position;
            }
        }
        // The relief at the start of a pack must not pull its average below that of the pack
        // before, so difficulty still grows over the whole run. Equal averages are allowed.
        EXPECT_GE(sum / 10, previousPack) << "pack " << pack;
        previousPack = sum / 10;
    }
    // The midpoint of the first pack's two ends stands in for its average, so the bar is 1.25
    // times the sum of Letters(1) and Letters(10).
    EXPECT_GT(previousPack, 2.5 * (DifficultyCurve::Letters(1) + DifficultyCurve::Letters(10)) / 2) << "the last pack against the first";
    // Past 1500 the last pack repeats slot by slot: 2000 is a tenth slot like 1500, and 1991 is a
    // first slot like 1491.
    EXPECT_EQ(DifficultyCurve::Letters(2000), DifficultyCurve::Letters(1500));
    EXPECT_EQ(DifficultyCurve::Letters(1991), DifficultyCurve::Letters(1491));
}

TEST(DifficultyCurveTest, LayersLongerWordsAndRarerBandsComeInByPosition) {
    struct Milestone {
        int position;
        int letters;
        std::size_t layers;
        int maxWordLength;
        int rarestBand;
    };
    // Columns follow the Milestone fields. The layer count follows from the 25-letter limit: 24
    // letters fit one layer, 29 need two and 53 need three. Neighbouring rows such as 10 and 11,
    // 14 and 15, or 50 and 51 pin the exact position where a limit changes, so retuning the curve
    // means updating this table.
    const std::vector<Milestone> milestones = {
        {1, 9, 1, 4, 10},    {10, 19, 1, 4, 10},  {11, 17, 1, 5, 10},   {14, 24, 1, 5, 10},   {15, 29, 2, 5, 10},
        {31, 21, 1, 6, 10},  {50, 43, 2, 6, 10},  {51, 22, 1, 6, 20},   {90, 53, 3, 7, 20},   {101, 25, 1, 7, 35},
        {250, 60, 3, 8, 40}, {400, 63, 3, 8, 50}, {1500, 72, 3, 8, 50}, {2000, 72, 3, 8, 50},
    };
    for (const Milestone& m : milestones) {
        const LevelPlan plan = DifficultyCurve::At(m.position);
        EXPECT_EQ(plan.letters, m.letters) << m.position;
        EXPECT_EQ(plan.layers.size(), m.layers) << m.position;
        EXPECT_EQ(plan.maxWordLength, m.maxWordLength) << m.position;
        EXPECT_EQ(plan.rarestBand, m.rarestBand) << m.position;
    }
}

TEST(DifficultyCurveTest, EveryPlanSplitsIntoLayersTheGameSplitsTheSameWay) {
    for (int position = 1; position <= 1500; ++position) {
        // Slack widens the letter ranges a layer may take. Each widened plan is compared with the
        // plan without slack: its ranges must contain the original ones and its layer count must
        // not change.
        for (int slack = 0; slack <= LevelPlanner::kMaxSlack; ++slack) {
            const LevelPlan plan = DifficultyCurve::At(position, slack);
            const LevelPlan aim = DifficultyCurve::At(position);
            // This has to be fatal, since the loop below indexes aim.layers with positions taken
            // from plan.layers.
            ASSERT_EQ(plan.layers.size(), aim.layers.size()) << position;
            int least = 0;
            int most = 0;
            for (std::size_t i = 0; i < plan.layers.size(); ++i) {
                const LayerPlan& layer = plan.layers[i];
                const bool last = i + 1 == plan.layers.size();
                EXPECT_LE(layer.maxLetters, 25) << position;
                EXPECT_LE(layer.minLetters, layer.maxLetters) << position;
                EXPECT_LE(layer.minLetters, aim.layers[i].minLetters) << position << " slack " << slack;
                EXPECT_GE(layer.maxLetters, aim.layers[i].maxLetters) << position << " slack " << slack;
                EXPECT_TRUE(layer.minWords <= layer.words && layer.words <= layer.maxWords) << position;
                // These two lines keep a layer's word count and letter range compatible. The
                // fewest words, at the minimum of 3 letters each, must not exceed the upper letter
                // bound, and the most words, at the longest allowed length, must be able to reach
                // the lower one.
                EXPECT_LE(layer.minWords * 3, layer.maxLetters) << position;
                EXPECT_GE(layer.maxWords * plan.maxWordLength, layer.minLetters) << position;
                if (!last) {
                    // A layer before the last has to be nearly full, or the game's greedy split
                    // would pull the next layer's first word into it. With 23 letters, even a
                    // 3-letter word makes 26 and opens a new layer.
                    EXPECT_GE(layer.minLetters, DifficultyCurve::kFullLayerLetters) << position;
                } else if (plan.layers.size() > 1) {
                    EXPECT_GE(layer.minLetters, DifficultyCurve::kMinLastLayerLetters) << position;
                }
                least += layer.minLetters;
                most += layer.maxLetters;
            }
            // The letter target must lie between the sums of the layer minimums and maximums,
            // otherwise no choice inside the ranges could hit it.
            EXPECT_TRUE(least <= plan.letters && plan.letters <= most) << position;
            if (slack == 0) {
                EXPECT_EQ(plan.layers.back().minLetters, plan.layers.back().maxLetters) << "the last layer aims exactly at " << position;
            }
        }
    }
}

TEST(ThemeLibraryTest, ReadsThemesInNameOrderAndSkipsTheBlockList) {
    const fs::path dir = ScratchDir("library");
    // Carriage returns and blank lines must vanish from the loaded words. The order comes from the
    // file name and not the title: "At the Zoo" would sort before "Fruits", but zoo comes after
    // fruits. The block list and the .md file must not count as themes.
    WriteFile(dir / "zoo.txt", "At the Zoo\r\nlion\r\n\r\nzebra\r\n");
    WriteFile(dir / "fruits.txt", "Fruits\nfig\npear\n");
    WriteFile(dir / "blocklist.txt", "ass\n");
    WriteFile(dir / "notes.md", "Not a theme\n");
    const ThemeLibrary library = ThemeLibrary::Load(dir, dir / "blocklist.txt");
    ASSERT_EQ(library.Themes().size(), 2u);
    EXPECT_EQ(library.Themes()[0].slug, "fruits");
    EXPECT_EQ(library.Themes()[1].title, "At the Zoo");
    EXPECT_EQ(library.Themes()[1].words, (std::vector<std::string>{"lion", "zebra"}));
    fs::remove_all(dir);
}

TEST(ThemeLibraryTest, RejectsWordsTheLevelsCannotUse) {
    // In order: an empty title, a capital letter, a word of two letters, a word with a digit, a
    // word of nine letters, and a repeated word. The accepted words are lower case, 3 to 8 letters
    // long and unique within their theme.
    for (const std::string& text : {std::string("\ncat\n"), std::string("Pets\nCat\n"), std::string("Pets\nox\n"),
                                    std::string("Pets\nhamsters9\n"), std::string("Pets\nparakeets\n"),
                                    std::string("Pets\ncat\ndog\ncat\n")}) {
        const fs::path dir = ScratchDir("reject");
        WriteFile(dir / "pets.txt", text);
        EXPECT_THROW(ThemeLibrary::Load(dir, dir / "blocklist.txt"), std::runtime_error) << text;
        fs::remove_all(dir);
    }
}

TEST(PackNamesTest, RejectsRepeatsAndShortLists) {
    const fs::path dir = ScratchDir("packs");
    WriteFile(dir / "good.txt", "Sunny Start\n\nDeep Blue\r\n");
    const PackNames good = PackNames::Load(dir / "good.txt");
    // Take hands out names in file order and throws when asked for more than the list holds.
    // Repeated and overlong names already fail in Load, before a count is known.
    EXPECT_EQ(good.Take(2), (std::vector<std::string>{"Sunny Start", "Deep Blue"}));
    EXPECT_THROW(good.Take(3), std::runtime_error);
    WriteFile(dir / "repeat.txt", "Deep Blue\nDeep Blue\n");
    EXPECT_THROW(PackNames::Load(dir / "repeat.txt"), std::runtime_error);
    WriteFile(dir / "long.txt", "A Name Far Too Long For A Pack\n");
    EXPECT_THROW(PackNames::Load(dir / "long.txt"), std::runtime_error);
    fs::remove_all(dir);
}

// Checks that hold for every catalogue: the real one and the fixture's.
void ExpectSoundCatalogue(const std::vector<LevelEntry>& levels) {
    // Word sets are stored sorted, so two levels holding the same words in a different order count
    // as a repeat.
    std::set<std::vector<std::string>> wordSets;
    std::map<int, std::size_t> themeAtPosition;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelEntry& level = levels[i];
        // The vector must be in ID order without gaps, because other tests index it with ID minus
        // one. A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(level.id, static_cast<int>(i) + 1);
        EXPECT_EQ(level.id, LevelOrder::Map(level.position));
        EXPECT_LE(level.name.size(), LevelPlanner::kMaxNameLength) << level.name;
        themeAtPosition[level.position] = level.theme;

        std::vector<std::string> sorted = level.words;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "repeated word in " << level.id;
        EXPECT_TRUE(wordSets.insert(sorted).second) << "level " << level.id << " repeats another level";

        // Layers are worked out again from the flat word list, as the game would do it, and
        // compared with the count the planner recorded. If the planner's own grouping and the
        // greedy split disagreed, it would show here.
        const Layers layers = WordLayers::Split(level.words);
        EXPECT_EQ(layers.size(), level.layers) << level.id;
        EXPECT_TRUE(layers.size() >= 1 && layers.size() <= 3) << level.id;
        for (const auto& layer : layers) {
            EXPECT_LE(Letters(layer), 25u) << level.id;
            // Only word length is compared, so words of equal length may come in any order. The
            // rule applies within a layer; the next layer may start with short words again.
            EXPECT_TRUE(std::is_sorted(layer.begin(), layer.end(),
                                       [](const std::string& a, const std::string& b) { return a.size() < b.size(); }))
                << "layer of level " << level.id << " not shortest first";
        }
        for (const std::string& word : level.words) {
            EXPECT_TRUE(word.size() >= 3 && word.size() <= 8) << word;
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << word;
        }
        const LevelPlan plan = DifficultyCurve::At(level.position);
        EXPECT_EQ(level.layers, plan.layers.size()) << level.id;
        for (const std::string& word : level.words) {
            EXPECT_LE(static_cast<int>(word.size()), plan.maxWordLength) << level.id;
        }
        const auto letters = static_cast<int>(Letters(level.words));
        // A full layer holds 23 to 25 letters; the last one is widened by up to kMaxSlack.
        EXPECT_LE(std::abs(letters - plan.letters), LevelPlanner::kMaxSlack + 2 * static_cast<int>(plan.layers.size() - 1)) << level.id;
    }
    for (const auto& [position, theme] : themeAtPosition) {
        // The contains check also lets the loop end. On a missing key operator[] would insert
        // position + 1, the loop would then visit that new entry and insert the next, and so on.
        if (themeAtPosition.contains(position + 1)) {
            EXPECT_NE(theme, themeAtPosition[position + 1]) << "same theme back to back at " << position;
        }
    }
}

// Forty synthetic themes with a spread of word lengths, half of each theme's words in the
// commonest band and the rest spread over the rarer ones; one has a title too long for numbering.
class LevelBuilderFixture : public ::testing::Test {
protected:
    // Runs once for the suite. The order matters: theme files and bands must be complete before
    // the library is loaded, and both are needed before the levels are planned.
    static void SetUpTestSuite() {
        themesDir_ = ScratchDir("themes");
        const std::vector<std::size_t> lengths = {3, 3, 4, 4, 4, 5, 5, 3, 4, 5, 3, 4, 6, 5, 4,
                                                  3, 4, 5, 6, 6, 7, 7, 8, 8, 5, 6, 7, 8, 4, 6};
        bands_ = new WordList();
        for (int t = 0; t < 40; ++t) {
            const std::string title = t == 0 ? "Musical Instruments" : "Theme " + std::to_string(t);
            std::string text = title + "\n";
            for (std::size_t j = 0; j < lengths.size(); ++j) {
                std::string word(lengths[j], 'a');
                // The first two letters encode the theme number, which keeps words of different
                // themes apart: theme 27 gives "bb".
                word[0] = static_cast<char>('a' + t % 26);
                word[1] = static_cast<char>('a' + t / 26);
                // Writes the word index j in base 26 from the last letter backwards, stopping
                // before the two theme letters. For theme 27 and j = 28 the length is 4: 28 % 26
                // puts 'c' last, the remaining 1 puts 'b' before it, and the word is "bbbc". The
                // 3-letter words have room for one digit only, which suffices because their
                // indexes are all below 26.
                for (std::size_t n = j, k = lengths[j] - 1; n > 0 && k > 1; n /= 26, --k) {
                    word[k] = static_cast<char>('a' + n % 26);
                }
                text += word + "\n";
                bands_->Add(word, j < lengths.size() / 2 ? WordList::kCommonestBand : WordList::kBands[j % WordList::kBands.size()]);
            }
            WriteFile(themesDir_ / ("theme_" + std::to_string(t) + ".txt"), text);
        }
        WriteFile(themesDir_ / "blocklist.txt", "ass\n");
        library_ = new ThemeLibrary(ThemeLibrary::Load(themesDir_, themesDir_ / "blocklist.txt"));
        levels_ = new std::vector<LevelEntry>(LevelPlanner(*library_, *bands_).Plan(LevelPlanner::kLevelCount));
    }

    static void TearDownTestSuite() {
        delete levels_;
        delete library_;
        delete bands_;
        fs::remove_all(themesDir_);
    }

    static std::vector<std::string> Packs() {
        // Uses the real pack name list, so tests that write a catalogue also need that list to
        // hold enough names, 150 for 1500 levels.
        return PackNames::Load(LEVEL_PACK_NAMES).Take(CatalogueWriter::PackCount(levels_->size()));
    }

    // Static because the suite-wide setup and teardown are static functions. The three pointers
    // own their objects until TearDownTestSuite deletes them.
    static inline fs::path themesDir_;
    static inline ThemeLibrary* library_ = nullptr;
    static inline WordList* bands_ = nullptr;
    static inline std::vector<LevelEntry>* levels_ = nullptr;
};

TEST_F(LevelBuilderFixture, CatalogueIsSoundAndGradedByPlayPosition) {
    ASSERT_EQ(library_->Themes().size(), 40u);
    ASSERT_EQ(levels_->size(), 1500u);
    ExpectSoundCatalogue(*levels_);
    // Index 1401 is ID 1402, which is played first and must therefore be an easy level with one
    // layer. ID 1 is played at 1402 and takes its difficulty from there.
    EXPECT_EQ((*levels_)[1401].position, 1);
    EXPECT_EQ((*levels_)[1401].layers, 1u);
    EXPECT_EQ((*levels_)[0].position, 1402);
    EXPECT_EQ((*levels_)[0].layers, DifficultyCurve::At(1402).layers.size());
    // With 1409 levels the swap cannot be completed: position 9 maps to ID 1410, one past the end.
    EXPECT_THROW(LevelPlanner(*library_, *bands_).Plan(1409), std::runtime_error);
}

TEST_F(LevelBuilderFixture, SameThemesGiveTheSameBytes) {
    const fs::path first = ScratchDir("out_first");
    const fs::path second = ScratchDir("out_second");
    CatalogueWriter::Write(first, *levels_, Packs());
    // Plans again from the same input instead of reusing levels_, so that the comparison covers
    // the planner as well as the writer.
    CatalogueWriter::Write(second, LevelPlanner(*library_, *bands_).Plan(LevelPlanner::kLevelCount), Packs());
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (entry.is_regular_file()) {
            ++files;
            EXPECT_EQ(ReadFile(entry.path()), ReadFile(second / fs::relative(entry.path(), first))) << entry.path();
        }
    }
    // One word list for each of the 1500 levels plus catalogue.json. The count also keeps the loop
    // from passing on an empty directory.
    EXPECT_EQ(files, 1501u);
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST_F(LevelBuilderFixture, WrittenFilesReadBackAsTheGameReadsThem) {
    const fs::path out = ScratchDir("out_read");
    const std::vector<std::string> packs = Packs();
    CatalogueWriter::Write(out, *levels_, packs);

    const nlohmann::json catalogue = nlohmann::json::parse(ReadFile(out / "Levels" / "catalogue.json"));
    const nlohmann::json& records = catalogue.at("levels");
    ASSERT_EQ(records.size(), levels_->size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const nlohmann::json& record = records[i];
        const LevelEntry& level = (*levels_)[i];
        ASSERT_EQ(record.at("ID"), static_cast<int>(i) + 1);
        const std::string asset = record.at("wordListAsset");
        EXPECT_EQ(asset, CatalogueWriter::WordListAsset(level.id));
        EXPECT_EQ(record.at("positionAsset"), asset + "_Position");
        EXPECT_EQ(record.at("levelName"), level.name);
        // Asset names carry no extension and are relative to the output directory, so ".txt" is
        // added here to reach the file.
        const ParsedList list = ParseWordList(ReadFile(out / (asset + ".txt")));
        EXPECT_EQ(list.name, level.name);
        EXPECT_EQ(list.words, level.words);
    }
    EXPECT_EQ(CatalogueWriter::WordListAsset(7), "LevelPosition/level_0007");

    const nlohmann::json& packRecords = catalogue.at("packs");
    // Rounds up, so a last pack with fewer than ten levels would still get a record. Pack indexes
    // start at 0, unlike level IDs.
    ASSERT_EQ(packRecords.size(), (levels_->size() + 9) / 10);
    std::set<std::string> names;
    for (std::size_t k = 0; k < packRecords.size(); ++k) {
        EXPECT_EQ(packRecords[k].at("index"), k);
        EXPECT_TRUE(names.insert(packRecords[k].at("packName").get<std::string>()).second) << k;
    }
    const std::string text = ReadFile(out / "Levels" / "catalogue.json");
    // Searching backwards from offset 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("{\"levels\":[{\"ID\":1,\"levelName\":", 0), 0u);
    // ordered_json keeps the keys in the order they were read, whereas plain json would sort them
    // and change the text. Equality with the compact dump plus a line feed rules out extra white
    // space.
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump() + "\n") << "not compact JSON in field order";
    fs::remove_all(out);
}

TEST_F(LevelBuilderFixture, RewriteRemovesOnlyStaleWordLists) {
    const fs::path out = ScratchDir("out_stale");
    fs::create_directories(out / "LevelPosition");
    // One past the last ID, so a rewrite with 1500 levels has to delete it. The position file
    // shares the directory and the level_ prefix but must survive with its .json ending.
    WriteFile(out / "LevelPosition" / "level_1501.txt", "Old\nWORD\n");
    WriteFile(out / "LevelPosition" / "level_0001_Position.json", "{}");
    CatalogueWriter::Write(out, *levels_, Packs());
    EXPECT_FALSE(fs::exists(out / "LevelPosition" / "level_1501.txt"));
    EXPECT_TRUE(fs::exists(out / "LevelPosition" / "level_0001_Position.json"));
    EXPECT_TRUE(fs::exists(out / "LevelPosition" / "level_1500.txt"));
    fs::remove_all(out);
}

TEST_F(LevelBuilderFixture, WordsKeepToTheirBandAndStayAwayForAWhile) {
    // levels_ is in ID order, while the distance between uses is counted in play order; the map
    // sorts by position. Its pointers stay valid because levels_ does not change.
    std::map<int, const LevelEntry*> byPosition;
    for (const LevelEntry& level : *levels_) {
        byPosition[level.position] = &level;
    }
    std::map<std::string, int> lastUse;
    for (const auto& [position, level] : byPosition) {
        for (const std::string& word : level->words) {
            std::string lower = word;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // Levels store words in capitals and the bands are keyed in lower case, hence the
            // conversion before the lookup.
            EXPECT_LE(bands_->Band(lower), DifficultyCurve::At(position).rarestBand) << word << " at " << position;
            if (const auto it = lastUse.find(word); it != lastUse.end()) {
                // The comparison is strict: a word used at position p may return at p + kRepeatGap
                // + 1 at the earliest. Since lastUse is keyed by the word alone, the rule also
                // holds across themes.
                EXPECT_GT(position - it->second, LevelPlanner::kRepeatGap) << word << " at " << it->second << " and " << position;
            }
            lastUse[word] = position;
        }
    }
}

// Half the fixture's words are of the commonest band. Past position 50 the rarer ones come in,
// waiting their turn at first, and take their share by 400.
TEST_F(LevelBuilderFixture, RarerWordsComeInGradually) {
    // Returns the share of commonest-band words among levels played from first to last, both
    // included. The range must contain at least one word, or the division is 0 by 0.
    const auto commonest = [](const std::vector<LevelEntry>& levels, int first, int last) {
        double words = 0;
        double common = 0;
        for (const LevelEntry& level : levels) {
            if (level.position < first || level.position > last) continue;
            for (const std::string& word : level.words) {
                std::string lower = word;
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                words += 1;
                common += bands_->Band(lower) == WordList::kCommonestBand;
            }
        }
        return common / words;
    };
    // An exact comparison is fine here: when all words are common, both counters are equal whole
    // numbers and divide to exactly 1.
    EXPECT_EQ(commonest(*levels_, 1, 50), 1.0);
    const std::vector<double> shares = {commonest(*levels_, 51, 100), commonest(*levels_, 101, 200), commonest(*levels_, 201, 300),
                                        commonest(*levels_, 401, 500)};
    EXPECT_GT(shares.front(), 0.9) << "the rarer words wait their turn just past 50";
    EXPECT_LT(shares.back(), 0.5) << "and take it by 400";
    for (std::size_t i = 1; i < shares.size(); ++i) {
        EXPECT_LE(shares[i], shares[i - 1]) << i;
    }
}

TEST_F(LevelBuilderFixture, WordsWithoutABandAreNeverTaken) {
    WordList bands;
    std::set<std::string> unbanded;
    for (const Theme& theme : library_->Themes()) {
        for (std::size_t j = 0; j < theme.words.size(); ++j) {
            const std::string& word = theme.words[j];
            // Band 0 marks a word as having no band. The first word of each theme loses its band
            // and the others keep theirs. As 0 lies below any rarestBand, a test for the upper
            // limit alone would let these words through, and in this fixture they are short,
            // common ones that would otherwise suit even the earliest levels.
            bands.Add(word, j == 0 ? 0 : bands_->Band(word));
            if (j == 0) {
                std::string upper = word;
                std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                unbanded.insert(upper);
            }
        }
    }
    for (const LevelEntry& level : LevelPlanner(*library_, bands).Plan(LevelPlanner::kLevelCount)) {
        for (const std::string& word : level.words) {
            EXPECT_FALSE(unbanded.contains(word)) << word << " in level " << level.id;
        }
    }
}

TEST(RealThemesTest, CatalogueIsSoundAndEveryPackCanBeNamed) {
    // The paths are macros that have to be defined by the build. This test depends on real data,
    // so editing a theme, the block list or the pack names can make it fail without a code change.
    const ThemeLibrary library = ThemeLibrary::Load(LEVEL_THEME_DIR, fs::path(LEVEL_THEME_DIR) / "blocklist.txt");
    const WordList bands = WordList::FromScowl(SCOWL_DIR);
    const std::vector<LevelEntry> levels = LevelPlanner(library, bands).Plan(LevelPlanner::kLevelCount);
    ExpectSoundCatalogue(levels);
    EXPECT_NO_THROW(PackNames::Load(LEVEL_PACK_NAMES).Take(CatalogueWriter::PackCount(levels.size())));
}

}  // namespace
