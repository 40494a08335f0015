/*
 * Checks how texts, sprites, clips, fonts and shipped SVG rasters are found below a settable asset
 * root. Tests write files into a temporary folder, call the static Resources functions, and
 * compare both the result and what a LogRecorder caught, since whether and how often a failure is
 * logged matters as much as the value returned. Root and cache belong to the whole process, so the
 * fixture swaps and empties them around each test. The raster tests extend that fixture with an
 * index of fingerprints that has to match the files on disk.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "IoTestSupport.h"
#include "support/GzipBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/RasterIndex.h"
#include "engine/render/Sprite.h"

namespace {

using engine::RasterIndex;
using engine::Resources;
using io_test::LogRecorder;
using io_test::TempDir;
using io_test::WriteFile;

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32"/></svg>)";

// Takes the lowest bytes of the value, least significant first, as RIFF fields are stored. 8000 is
// 0x1F40, so four bytes of it come out as 40 1F 00 00. At most 4 may be asked for, because a shift
// by 32 is undefined for a uint32_t.
std::string LittleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A mono 16-bit PCM WAV of the given number of silent samples at 8000 Hz.
std::string SilentWav(uint32_t samples) {
    // Two bytes for each sample: 800 samples give 1600 data bytes, and at 8000 Hz they last the
    // 0.1 s that the clip test expects.
    const uint32_t dataBytes = samples * 2;
    // The RIFF size counts what follows its own field: 4 for "WAVE", 24 for the whole fmt chunk
    // and 8 for the data header make 36, plus the samples. The byte rate is 8000 * 2 = 16000.
    return "RIFF" + LittleEndian(36 + dataBytes, 4) + "WAVE" + "fmt " + LittleEndian(16, 4) + LittleEndian(1, 2) +
           LittleEndian(1, 2) + LittleEndian(8000, 4) + LittleEndian(16000, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) +
           "data" + LittleEndian(dataBytes, 4) + std::string(dataBytes, '\0');
}

// The asset root lies one level below dir_, which leaves room for files beside the root that a
// lookup must not reach.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before SetRoot replaces it, so that TearDown can hand the process back its earlier
        // root.
        previousRoot_ = Resources::Root();
        Resources::SetRoot((dir_ / "assets"));
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Resources::SetRoot(previousRoot_);
    }
    // Builds the path on disk without asking Resources, so that comparing it with Path() or
    // FontPath() is a real check.
    std::string Asset(const std::string& path) const { return dir_ / ("assets/" + path); }

    TempDir dir_;
    std::string previousRoot_;
};

// "both" has two files and so settles the order, while "words.csv" and "raw" exist only under the
// bare path. "..dots" shows that two leading dots in a name are not mistaken for the parent
// folder.
TEST_F(ResourcesTest, LoadTextTriesTxtThenJsonThenTheBarePath) {
    WriteFile(Asset("levels/one.txt"), "from txt");
    WriteFile(Asset("levels/two.json"), "{\"from\":\"json\"}");
    WriteFile(Asset("both.txt"), "txt wins");
    WriteFile(Asset("both.json"), "json loses");
    WriteFile(Asset("words.csv"), "a,b,c");
    WriteFile(Asset("raw"), "no extension");
    WriteFile(Asset("..dots"), "a name that starts with dots");
    const std::pair<const char*, const char*> cases[] = {
        {"levels/one", "from txt"}, {"levels/two", "{\"from\":\"json\"}"}, {"both", "txt wins"},
        {"words.csv", "a,b,c"},     {"raw", "no extension"},               {"..dots", "a name that starts with dots"},
    };
    for (const auto& [path, expected] : cases) {
        const auto text = Resources::LoadText(path);
        ASSERT_TRUE(text) << path;
        EXPECT_EQ(*text, expected) << path;
    }
}

// "packed" exists only as .json.gz, and its byte order mark has to go after inflating, since it is
// inside the compressed bytes. "both" has a plain and a compressed file, and the plain one wins.
TEST_F(ResourcesTest, LoadTextInflatesACompressedJsonAfterThePlainOnes) {
    WriteFile(Asset("packed.json.gz"), testing_support::GzipBytes("\xEF\xBB\xBF{\"packed\":true}"));
    WriteFile(Asset("both.json"), "plain wins");
    WriteFile(Asset("both.json.gz"), testing_support::GzipBytes("packed loses"));
    LogRecorder log;
    EXPECT_EQ(Resources::LoadText("packed"), "{\"packed\":true}");
    EXPECT_EQ(Resources::LoadText("both"), "plain wins");
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ResourcesTest, ADamagedCompressedTextIsNulloptWithItsFault) {
    const std::string packed = testing_support::GzipBytes("{\"packed\":true}");
    // A gzip file ends in an 8-byte trailer of checksum and length. Cutting 3 bytes harms only
    // that trailer, and the text must still be rejected although its compressed data is whole.
    WriteFile(Asset("levels/cut.json.gz"), packed.substr(0, packed.size() - 3));
    std::string fault;
    {
        // Given a fault string, LoadText reports through it and logs nothing; without one, the
        // same reason becomes a warning. The block ends this recorder before the next is made,
        // which keeps the two counts apart.
        LogRecorder log;
        EXPECT_FALSE(Resources::LoadText("levels/cut", fault));
        EXPECT_EQ(fault, "cut.json.gz: ends early");
        EXPECT_EQ(log.Count(), 0u);
    }
    LogRecorder log;
    EXPECT_FALSE(Resources::LoadText("levels/cut"));
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"Resources: unreadable text 'cut.json.gz: ends early'"});
}

TEST_F(ResourcesTest, LoadTextKeepsTheBytesButDropsAByteOrderMark) {
    // A \x escape swallows each hex digit that follows it, so "\xBFhello" works only because h is
    // not one. The last case passes its length, 8, because the zero byte would otherwise end the
    // string after "nul".
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBFhello", "hello"},
        {"\xEF\xBB\xBF", ""},
        {"", ""},
        {"line one\r\nline two\n\n", "line one\r\nline two\n\n"},
        {"mid \xEF\xBB\xBF mark", "mid \xEF\xBB\xBF mark"},
        {"ünïcödé 🐝", "ünïcödé 🐝"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
    };
    for (const auto& [bytes, expected] : cases) {
        // The same path is rewritten and read for each case without ClearCache, so the text has to
        // come from the file each time.
        WriteFile(Asset("text.txt"), bytes);
        EXPECT_EQ(Resources::LoadText("text"), expected);
    }
}

TEST_F(ResourcesTest, AMissingTextIsNulloptAndNotLogged) {
    // A folder at the bare path exists but is no text, so it has to read as missing.
    std::filesystem::create_directories(Asset("folder"));
    LogRecorder log;
    EXPECT_FALSE(Resources::LoadText("nothing/here"));
    EXPECT_FALSE(Resources::LoadText("folder"));
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedAndLogged) {
    // Placed exactly where "../secret" leads once .txt is added, so a lookup that followed the
    // path would find a file and fail the test.
    WriteFile(dir_ / "secret.txt", "outside the root");
    WriteFile(Asset("inside.txt"), "inside");
    // "levels/.." and the empty path lead to the root itself, not out of it, and are refused too.
    const char* refused[] = {"../secret", "/etc/hostname", "levels/../../secret", "levels/..", "..", ""};
    for (const char* path : refused) {
        LogRecorder log;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::LoadSprite(path)) << path;
        EXPECT_FALSE(Resources::LoadClip(path)) << path;
        // One error from each of the three loaders.
        EXPECT_EQ(log.Errors().size(), 3u) << path;
    }
    EXPECT_EQ(Resources::LoadText("inside"), "inside");
}

TEST_F(ResourcesTest, LoadSpritePrefersSvgAndCachesByPath) {
    WriteFile(Asset("art/star.svg"), kSvg);
    WriteFile(Asset("art/star.png"), "not read: the svg comes first");
    LogRecorder log;
    const auto sprite = Resources::LoadSprite("art/star");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Path(), Asset("art/star.svg"));
    EXPECT_TRUE(sprite->IsVector());
    // The same handle, not merely an equal sprite: the second load is answered from the cache.
    // After ClearCache the load has to build a new one.
    EXPECT_EQ(Resources::LoadSprite("art/star"), sprite);
    Resources::ClearCache();
    const auto reloaded = Resources::LoadSprite("art/star");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, sprite);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourcesTest, LoadClipFindsWavThenOggAndCachesByPath) {
    WriteFile(Asset("sounds/tap.wav"), SilentWav(800));
    WriteFile(Asset("sounds/tap.ogg"), "OggS: not read, the wav comes first");
    // Four letters are no playable sound, yet a clip comes back, so loading an ogg does not depend
    // on its content being decodable.
    WriteFile(Asset("sounds/win.ogg"), "OggS");
    const auto tap = Resources::LoadClip("sounds/tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->Name(), "tap");
    EXPECT_NEAR(tap->Length(), 0.1f, 1e-4f);
    const auto win = Resources::LoadClip("sounds/win");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Name(), "win");
    EXPECT_EQ(Resources::LoadClip("sounds/tap"), tap);
    Resources::ClearCache();
    EXPECT_NE(Resources::LoadClip("sounds/tap"), tap);
}

TEST_F(ResourcesTest, AMissingSpriteOrClipIsLoggedOncePerPath) {
    using Loader = bool (*)(const std::string&);
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // run the same checks on both loaders.
    const std::pair<const char*, Loader> loaders[] = {
        {"sprite", [](const std::string& path) { return Resources::LoadSprite(path) != nullptr; }},
        {"clip", [](const std::string& path) { return Resources::LoadClip(path) != nullptr; }},
    };
    for (const auto& [kind, load] : loaders) {
        SCOPED_TRACE(kind);
        LogRecorder log;
        // The repeated path adds no second error, so three calls leave two. ClearCache also
        // forgets which paths were reported, and "missing/one" then brings the count to three.
        EXPECT_FALSE(load("missing/one"));
        EXPECT_FALSE(load("missing/one"));
        EXPECT_FALSE(load("missing/two"));
        ASSERT_EQ(log.Errors().size(), 2u);
        EXPECT_NE(log.Errors()[0].find("missing/one"), std::string::npos) << log.Errors()[0];
        Resources::ClearCache();
        EXPECT_FALSE(load("missing/one"));
        EXPECT_EQ(log.Errors().size(), 3u);
    }
}

// The start of a PNG: its signature and an IHDR chunk of that size, then some picture bytes.
std::string PngOf(uint32_t width, uint32_t height, const std::string& picture) {
    // PNG stores its numbers most significant byte first: 64 becomes 00 00 00 40.
    const auto bigEndian = [](uint32_t value) {
        std::string out;
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
        return out;
    };
    // 13 is the IHDR payload: 4 bytes of width, 4 of height and the 5 after them. Those 5 need an
    // explicit length, as their zero bytes would end a plain literal early.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + "IHDR" + bigEndian(width) + bigEndian(height) +
           std::string("\x08\x06\0\0\0", 5) + "crc " + picture;
}

// An SVG sprite "art/blob" with a shipped raster at 64x32 and one at 16x8, listed in the index.
class ShippedRasterTest : public ResourcesTest {
protected:
    // The base goes first because Ship writes below the root that it sets.
    void SetUp() override {
        ResourcesTest::SetUp();
        Ship();
    }
    // Writes the sprite, its rasters and the index afresh, and forgets what was loaded.
    void Ship() {
        // Without this, a second Ship in one test would leave the sprite and the raster findings
        // of the previous round in the cache.
        Resources::ClearCache();
        WriteFile(Asset("art/blob.svg"), kSvg);
        WriteFile(Asset("rasters/art/blob/64x32.png"), big_);
        WriteFile(Asset("rasters/art/blob/16x8.png"), small_);
        index_ = {};
        // The entry holds the fingerprint of the SVG, then one for each size. A changed SVG
        // therefore spoils all its rasters, a changed PNG only its own size.
        index_.entries["art/blob"] = {RasterIndex::Fingerprint(kSvg),
                                      {{{64, 32}, RasterIndex::Fingerprint(big_)}, {{16, 8}, RasterIndex::Fingerprint(small_)}}};
        WriteIndex(index_.ToJson());
    }
    // Takes raw text rather than a RasterIndex, so that a test can write something that is no
    // index.
    void WriteIndex(const std::string& text) { WriteFile(Asset("rasters/index.json"), text); }

    // Both pictures are set at construction, before SetUp calls Ship, which writes and
    // fingerprints them.
    const std::string big_ = PngOf(64, 32, "big picture");
    const std::string small_ = PngOf(16, 8, "small picture");
    RasterIndex index_;
};

// Nothing near is accepted: swapped sides, one pixel less and 0x0 all give nullopt, and asking for
// them is not worth a log entry.
TEST_F(ShippedRasterTest, AnSvgFindsTheRasterOfExactlyTheSizeAsked) {
    LogRecorder log;
    const auto sprite = Resources::LoadSprite("art/blob");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Raster(64, 32), big_);
    EXPECT_EQ(sprite->Raster(16, 8), small_);
    EXPECT_EQ(sprite->Raster(64, 32), big_) << "found again";
    EXPECT_EQ(sprite->Raster(32, 64), std::nullopt);
    EXPECT_EQ(sprite->Raster(63, 32), std::nullopt);
    EXPECT_EQ(sprite->Raster(0, 0), std::nullopt);
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ShippedRasterTest, ARootWithoutAnIndexShipsNoRastersQuietly) {
    // The PNG files stay in place, so this shows that a raster counts only when the index lists
    // it.
    std::filesystem::remove(Asset("rasters/index.json"));
    LogRecorder log;
    const auto sprite = Resources::LoadSprite("art/blob");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Raster(64, 32), std::nullopt);
    EXPECT_EQ(log.Count(), 0u);
}

// Whatever is wrong with a shipped raster, the sprite still loads, the size asked reads as not
// shipped (so the SVG is rasterised) and a warning says why, once.
TEST_F(ShippedRasterTest, AStaleMissingOrDamagedRasterIsWarnedAndNotUsed) {
    // spoil breaks one thing in a freshly shipped set, and warned is a piece of the warning
    // expected. smallStillShipped tells whether the harm stops at 64x32 or takes the 16x8 raster
    // with it.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* warned;
        bool smallStillShipped;
    };
    // "big pictura" has the length and header of big_, so only the fingerprint gives it away. The
    // cut file keeps 20 bytes: 8 of signature, 4 of length, "IHDR" and the width.
    const Case cases[] = {
        {"the SVG changed after the build",
         [this] { WriteFile(Asset("art/blob.svg"), std::string(kSvg) + "\n"); },
         "made from another SVG", false},
        {"the index is not one", [this] { WriteIndex("{\"art/blob\": 1}"); },
         "unreadable raster index", false},
        {"the file is missing", [this] { std::filesystem::remove(Asset("rasters/art/blob/64x32.png")); },
         "64x32.png is missing", true},
        {"the file is damaged",
         [this] { WriteFile(Asset("rasters/art/blob/64x32.png"), PngOf(64, 32, "big pictura")); },
         "64x32.png is not the one listed", true},
        {"the file is cut short",
         [this] { WriteFile(Asset("rasters/art/blob/64x32.png"), big_.substr(0, 20)); },
         "64x32.png is not the one listed", true},
        {"the listed file is not a PNG",
         [this] {
             // The index is rewritten to list these very bytes, so the fingerprint matches and
             // only the look at the content can reject the file.
             WriteFile(Asset("rasters/art/blob/64x32.png"), "GIF89a");
             index_.entries["art/blob"].rasters[{64, 32}] = RasterIndex::Fingerprint("GIF89a");
             WriteIndex(index_.ToJson());
         },
         "64x32.png is not a PNG", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repairs what the previous case broke, so it has to run before spoil.
        Ship();
        c.spoil();
        LogRecorder log;
        const auto sprite = Resources::LoadSprite("art/blob");
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->Raster(64, 32), std::nullopt);
        // Asked twice on purpose: the single warning expected below shows that a failed raster is
        // not reported again.
        EXPECT_EQ(sprite->Raster(64, 32), std::nullopt);
        EXPECT_EQ(sprite->Raster(16, 8), c.smallStillShipped ? std::optional<std::string>(small_) : std::nullopt);
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_NE(log.Warnings()[0].find(c.warned), std::string::npos) << log.Warnings()[0];
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(ResourcesTest, FontsLiveInTheFontsFolderOfTheRoot) {
    // No font was written, so the path is put together without looking for the file.
    EXPECT_EQ(Resources::FontPath("Title"), Asset("fonts/Title.ttf"));
    // The temporary root has no fonts, so the default one is looked up in the assets folder named
    // at build time. TearDown restores the root.
    Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    EXPECT_EQ(Resources::DefaultFont(), std::string(LEXICOMB_ASSETS_DIR) + "/fonts/Roboto-Bold.ttf");
    EXPECT_TRUE(std::filesystem::is_regular_file(Resources::DefaultFont()));
}

}  // namespace
