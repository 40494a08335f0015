/*
 * Checks the level builder from its parts up to the written catalogue. Themes are loaded from text
 * files, a planner turns them into levels that follow the difficulty curve, and a writer stores
 * them as one JSON catalogue plus a word list per level. Small table tests pin the rules of each
 * part, while the fixture plans a full catalogue from synthetic themes once and shares it between
 * its tests. The last test runs the same soundness checks on the real themes. A level has both an
 * id, its place in the file, and a play position, and LevelOrder converts between the two.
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

#include <unistd.h>

#include "level_builder/CatalogueWriter.h"
#include "level_builder/DifficultyCurve.h"
#include "level_builder/DifficultyReport.h"
#include "level_builder/LevelOrder.h"
#include "level_builder/LevelPlanner.h"
#include "level_builder/PackNames.h"
#include "level_builder/Rng.h"
#include "level_builder/ThemeLibrary.h"
#include "level_builder/WordLayers.h"

namespace {

namespace fs = std::filesystem;

using Layers = std::vector<std::vector<std::string>>;

// Binary mode keeps carriage returns and line feeds as they are, which the byte comparisons rely
// on. A file that cannot be opened reads as an empty string, so it surfaces as a failed comparison
// or parse in the caller.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Per process: CTest runs the cases of one suite in parallel processes.
fs::path ScratchDir(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("level_builder_test_" + name + "_" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same id would otherwise mix its files into
    // this run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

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
    // Starting with one piece keeps front() valid even for empty text. "Old\nWORD\n" is cut into
    // "Old", "WORD" and an empty last piece, giving the name "Old" and the single word "WORD".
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
        if (pieces[i].empty()) {
            continue;
        }
        std::string word;
        // The lambda takes unsigned char because isspace is undefined for negative values, which a
        // plain char can hold.
        std::copy_if(pieces[i].begin(), pieces[i].end(), std::back_inserter(word),
                     [](unsigned char c) { return !std::isspace(c); });
        list.words.push_back(word);
    }
    return list;
}

TEST(LevelOrderTest, MapsPositionsAndIdsBothWays) {
    // Positions 1 to 9 trade places with 1402 to 1410, an offset of 1401, and the other values
    // listed map to themselves. The neighbours 10, 1401 and 1411 pin the edges of both ranges.
    const std::vector<std::pair<int, int>> cases = {{1, 1402},   {2, 1403}, {9, 1410},    {1402, 1},   {1410, 9},
                                                    {10, 10},    {1401, 1401}, {1411, 1411}, {500, 500}, {0, 0}};
    for (const auto& [level, mapped] : cases) {
        EXPECT_EQ(LevelOrder::Map(level), mapped) << level;
    }
    // Map must be its own inverse, because the same function is used to turn a position into an id
    // and an id into a position.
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
    // A layer holds at most 25 letters and words are taken strictly in order. In the fill-back
    // case 8 + 8 + 7 = 23, so the five-letter word opens a second layer; "OX" would still fit the
    // first (23 + 2 = 25) but has to follow into the second. With eight-letter words three make 24
    // and a fourth would make 32.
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
    // The fixed seed makes the whole sequence repeatable, so the check below that 200 draws reach
    // all seven values cannot pass on one run and fail on the next.
    Rng rng(0);
    EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(rng.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(rng.Next(), 0x06C45D188009454Full);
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
    // The number of uses decides whether a title is shortened, not just the current occurrence, so
    // a theme keeps one short title throughout. "Parts of a House" has 16 characters: with 12 uses
    // its longest name would be 19, so even the second use becomes "House 2". "Character Traits"
    // is as long, but with 9 uses it peaks at 18 and stays whole. A single long word is cut
    // instead: 16 characters plus " 2" make 18.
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

TEST(DifficultyCurveTest, GrowsWithAGentleSawToothInsideEachPack) {
    // Stands for the size of a planned level: the midpoint of each layer's letter range, added up.
    // A layer of 10 to 20 letters counts as 15.
    const auto middle = [](int position) {
        double letters = 0;
        for (const LayerPlan& layer : DifficultyCurve::At(position).layers) {
            letters += (layer.minLetters + layer.maxLetters) / 2.0;
        }
        return letters;
    };
    double previousPack = 0;
    // Single positions may dip, for instance from the end of one pack to the start of the next, so
    // growth is tested on the average of ten slots. Inside a pack only the first and last slots
    // are compared. Pack 149 covers positions 1491 to 1500.
    for (int pack = 0; pack < 150; ++pack) {
        double sum = 0;
        for (int slot = 1; slot <= 10; ++slot) {
            sum += middle(pack * 10 + slot);
        }
        EXPECT_GE(sum / 10, previousPack) << "pack " << pack;
        previousPack = sum / 10;
        EXPECT_LE(middle(pack * 10 + 1), middle(pack * 10 + 10)) << "pack " << pack;
    }
    struct Milestone {
        int position;
        std::size_t layers;
        int maxWordLength;
    };
    // The pairs 400/401 and 900/901 sit on either side of the steps to two and three layers.
    // Position 2000 lies beyond the catalogue and must still give a usable plan.
    for (const Milestone& m : std::vector<Milestone>{{1, 1, 4}, {100, 1, 6}, {400, 1, 8}, {401, 2, 8},
                                                     {900, 2, 8}, {901, 3, 8}, {1500, 3, 8}, {2000, 3, 8}}) {
        const LevelPlan plan = DifficultyCurve::At(m.position);
        EXPECT_EQ(plan.layers.size(), m.layers) << m.position;
        EXPECT_EQ(plan.maxWordLength, m.maxWordLength) << m.position;
        for (std::size_t i = 0; i < plan.layers.size(); ++i) {
            const LayerPlan& layer = plan.layers[i];
            EXPECT_LE(layer.maxLetters, 25) << m.position;
            EXPECT_LE(layer.minLetters, layer.maxLetters) << m.position;
            EXPECT_TRUE(layer.minWords <= layer.words && layer.words <= layer.maxWords) << m.position;
            // A layer followed by another needs enough letters that the next word no longer fits.
            // Otherwise the split, which fills each layer in order, would pull words of the next
            // layer into this one and the layer count would change.
            if (i + 1 < plan.layers.size()) {
                EXPECT_GE(layer.minLetters, DifficultyCurve::kFullLayerLetters) << m.position;
            }
        }
    }
}

TEST(ThemeLibraryTest, ReadsThemesInNameOrderAndSkipsTheBlockList) {
    const fs::path dir = ScratchDir("library");
    // Windows line endings and a blank line must leave no trace in the title or words. This file
    // is also written first, so finding "fruits" at index 0 shows that the order comes from the
    // names.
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
    // In turn: an empty title, a capital letter, a word of two letters, a digit, a word of nine
    // letters and a repeated word.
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
    // The blank line and the carriage return are dropped, leaving two names. Take(2) therefore
    // succeeds and Take(3) throws instead of returning a shorter list.
    WriteFile(dir / "good.txt", "Sunny Start\n\nDeep Blue\r\n");
    const PackNames good = PackNames::Load(dir / "good.txt");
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
    std::set<std::vector<std::string>> wordSets;
    std::map<int, std::size_t> themeAtPosition;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelEntry& level = levels[i];
        // Levels are stored by id without gaps. The ASSERT leaves only this helper when it fails;
        // the calling test carries on.
        ASSERT_EQ(level.id, static_cast<int>(i) + 1);
        EXPECT_EQ(level.id, LevelOrder::Map(level.position));
        EXPECT_LE(level.name.size(), LevelPlanner::kMaxNameLength) << level.name;
        themeAtPosition[level.position] = level.theme;

        // The sorted copy serves two checks: equal words become neighbours, and two levels with
        // the same words in a different order produce the same key in wordSets.
        std::vector<std::string> sorted = level.words;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "repeated word in " << level.id;
        EXPECT_TRUE(wordSets.insert(sorted).second) << "level " << level.id << " repeats another level";

        // Splitting the words again proves that the stored layer count is what the game would
        // arrive at from the flat list.
        const Layers layers = WordLayers::Split(level.words);
        EXPECT_EQ(layers.size(), level.layers) << level.id;
        EXPECT_TRUE(layers.size() >= 1 && layers.size() <= 3) << level.id;
        for (const auto& layer : layers) {
            EXPECT_LE(Letters(layer), 25u) << level.id;
            // Only lengths are compared, so words of equal length may come in any order, and a new
            // layer may start with a shorter word than the last one ended with.
            EXPECT_TRUE(std::is_sorted(layer.begin(), layer.end(),
                                       [](const std::string& a, const std::string& b) { return a.size() < b.size(); }))
                << "layer of level " << level.id << " not shortest first";
        }
        for (const std::string& word : level.words) {
            EXPECT_TRUE(word.size() >= 3 && word.size() <= 8) << word;
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << word;
        }
        if (level.position <= 10) {
            EXPECT_EQ(level.words.size(), 3u) << level.id;
            EXPECT_EQ(level.layers, 1u) << level.id;
            for (const std::string& word : level.words) {
                EXPECT_LE(word.size(), 4u) << level.id;
            }
        }
    }
    // Neighbours in play are not neighbours by id: ids 9 and 10 are played at positions 1410 and
    // 10. Themes are therefore gathered by position first and compared here.
    for (const auto& [position, theme] : themeAtPosition) {
        // Without this test, operator[] would insert the missing next position with theme 0, and
        // the loop would then visit that entry and add another, without end.
        if (themeAtPosition.contains(position + 1)) {
            EXPECT_NE(theme, themeAtPosition[position + 1]) << "same theme back to back at " << position;
        }
    }
}

// Twelve synthetic themes with a spread of word lengths; one has a title too long for numbering.
class LevelBuilderFixture : public ::testing::Test {
protected:
    // Runs once before the fixture's tests in a process. The library and levels are shared by them
    // all, so tests must treat both as read-only.
    static void SetUpTestSuite() {
        themesDir_ = ScratchDir("themes");
        const std::vector<std::size_t> lengths = {3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5,
                                                  6, 6, 6, 6, 7, 7, 7, 8, 8, 8};
        for (int t = 0; t < 12; ++t) {
            const std::string title = t == 0 ? "Musical Instruments" : "Theme " + std::string(1, char('A' + t));
            std::string text = title + "\n";
            for (std::size_t j = 0; j < lengths.size(); ++j) {
                std::string word(lengths[j], 'a');
                word[0] = static_cast<char>('a' + t);
                // Writes j in base 26 from the last letter backwards and leaves the first letter
                // alone, as that one marks the theme. Theme 1 with j = 10 and length 5 gives
                // "baaak". Words thus differ within a theme and between themes, which the checks
                // for repeats depend on.
                for (std::size_t n = j, k = lengths[j] - 1; n > 0 && k > 0; n /= 26, --k) {
                    word[k] = static_cast<char>('a' + n % 26);
                }
                text += word + "\n";
            }
            WriteFile(themesDir_ / ("theme_" + std::to_string(t) + ".txt"), text);
        }
        WriteFile(themesDir_ / "blocklist.txt", "ass\n");
        library_ = new ThemeLibrary(ThemeLibrary::Load(themesDir_, themesDir_ / "blocklist.txt"));
        levels_ = new std::vector<LevelEntry>(LevelPlanner(*library_).Plan(LevelPlanner::kLevelCount));
    }

    static void TearDownTestSuite() {
        delete levels_;
        delete library_;
        fs::remove_all(themesDir_);
    }

    // Uses the real pack name list, one name for every ten levels. Take throws if the list is too
    // short, which fails the calling test.
    static std::vector<std::string> Packs() {
        return PackNames::Load(LEVEL_PACK_NAMES).Take(CatalogueWriter::PackCount(levels_->size()));
    }

    static inline fs::path themesDir_;
    static inline ThemeLibrary* library_ = nullptr;
    static inline std::vector<LevelEntry>* levels_ = nullptr;
};

TEST_F(LevelBuilderFixture, CatalogueIsSoundAndGradedByPlayPosition) {
    ASSERT_EQ(library_->Themes().size(), 12u);
    ASSERT_EQ(levels_->size(), 1500u);
    ExpectSoundCatalogue(*levels_);
    // Index 1401 holds id 1402, which is played first, while id 1 comes at position 1402 and so
    // already has three layers.
    EXPECT_EQ((*levels_)[1401].position, 1);
    EXPECT_EQ((*levels_)[0].position, 1402);
    EXPECT_EQ((*levels_)[0].layers, 3u);
    // Position 9 maps to id 1410, which a catalogue of 1409 levels does not contain, so ids
    // without gaps are impossible.
    EXPECT_THROW(LevelPlanner(*library_).Plan(1409), std::runtime_error);
}

TEST_F(LevelBuilderFixture, SameThemesGiveTheSameBytes) {
    const fs::path first = ScratchDir("out_first");
    const fs::path second = ScratchDir("out_second");
    CatalogueWriter::Write(first, *levels_, Packs());
    // Planning is repeated here instead of reusing levels_, so that a random or unordered step in
    // the planner would show up as well as one in the writer.
    CatalogueWriter::Write(second, LevelPlanner(*library_).Plan(LevelPlanner::kLevelCount), Packs());
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (entry.is_regular_file()) {
            ++files;
            EXPECT_EQ(ReadFile(entry.path()), ReadFile(second / fs::relative(entry.path(), first))) << entry.path();
        }
    }
    // One word list for each of the 1500 levels, plus catalogue.json.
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
        // Asset names are relative to the output folder and carry no extension. The list goes
        // through the game's reading rules, so a stray character in the file would show as a wrong
        // name or word.
        const ParsedList list = ParseWordList(ReadFile(out / (asset + ".txt")));
        EXPECT_EQ(list.name, level.name);
        EXPECT_EQ(list.words, level.words);
    }
    EXPECT_EQ(CatalogueWriter::WordListAsset(7), "LevelPosition/level_0007");

    const nlohmann::json& packRecords = catalogue.at("packs");
    // Rounds up, so a last pack that is not full still counts: 1500 levels give 150 packs, and 11
    // would give 2.
    ASSERT_EQ(packRecords.size(), (levels_->size() + 9) / 10);
    std::set<std::string> names;
    for (std::size_t k = 0; k < packRecords.size(); ++k) {
        EXPECT_EQ(packRecords[k].at("index"), k);
        EXPECT_TRUE(names.insert(packRecords[k].at("packName").get<std::string>()).second) << k;
    }
    const std::string text = ReadFile(out / "Levels" / "catalogue.json");
    // With a start position of 0, rfind can only match at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("{\"levels\":[{\"ID\":1,\"levelName\":", 0), 0u);
    // ordered_json keeps fields in the order they were read, where plain json would sort them.
    // Dumping it again reproduces the text only if the file has no extra white space and ends in a
    // single line feed.
    EXPECT_EQ(text, nlohmann::ordered_json::parse(text).dump() + "\n") << "not compact JSON in field order";
    fs::remove_all(out);
}

TEST_F(LevelBuilderFixture, RewriteRemovesOnlyStaleWordLists) {
    const fs::path out = ScratchDir("out_stale");
    fs::create_directories(out / "LevelPosition");
    // Level 1501 is past the end of the catalogue and must go. The position file shares the folder
    // but is not a word list, so it has to survive the rewrite.
    WriteFile(out / "LevelPosition" / "level_1501.txt", "Old\nWORD\n");
    WriteFile(out / "LevelPosition" / "level_0001_Position.json", "{}");
    CatalogueWriter::Write(out, *levels_, Packs());
    EXPECT_FALSE(fs::exists(out / "LevelPosition" / "level_1501.txt"));
    EXPECT_TRUE(fs::exists(out / "LevelPosition" / "level_0001_Position.json"));
    EXPECT_TRUE(fs::exists(out / "LevelPosition" / "level_1500.txt"));
    fs::remove_all(out);
}

TEST(RealThemesTest, CatalogueMeetsTheDifficultyPlan) {
    const ThemeLibrary library = ThemeLibrary::Load(LEVEL_THEME_DIR, fs::path(LEVEL_THEME_DIR) / "blocklist.txt");
    const std::vector<LevelEntry> levels = LevelPlanner(library).Plan(LevelPlanner::kLevelCount);
    ExpectSoundCatalogue(levels);
    EXPECT_NO_THROW(PackNames::Load(LEVEL_PACK_NAMES).Take(CatalogueWriter::PackCount(levels.size())));

    // Each row summarises a stretch of positions; letters and layers may stay level from one row
    // to the next but never fall.
    const std::vector<DifficultyReport::Row> rows = DifficultyReport::Rows(levels);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].letters, rows[i - 1].letters) << rows[i].firstPosition;
        EXPECT_GE(rows[i].layers, rows[i - 1].layers) << rows[i].firstPosition;
    }
    std::map<int, const LevelEntry*> byPosition;
    for (const LevelEntry& level : levels) {
        // The pointers refer into levels, which must not be resized while the map is in use.
        byPosition[level.position] = &level;
    }
    double wordsNear100 = 0;
    // These 20 positions are two whole packs, so the rise and fall inside a pack evens out. Each
    // level adds a twentieth of its word count, which makes the sum an average.
    for (int position = 91; position <= 110; ++position) {
        wordsNear100 += static_cast<double>(byPosition[position]->words.size()) / 20;
    }
    EXPECT_TRUE(wordsNear100 >= 5 && wordsNear100 <= 6) << wordsNear100;
    EXPECT_EQ(byPosition[400]->layers, 1u);
    EXPECT_EQ(byPosition[401]->layers, 2u);
    EXPECT_EQ(byPosition[1500]->layers, 3u);
}

}  // namespace
