/*
 * Checks that the raster tool turns a manifest of sprite paths and sizes into PNG files whose
 * pixels equal a live rasterisation of the same SVG. A manifest text goes through
 * RasterManifest::Parse, the result through RasterMaker::Make, and the output folder is then read
 * back by way of its index. Both sides of a pixel comparison end in Rgba, so surfaces of different
 * formats become comparable bytes. The fixture builds a scratch assets tree per test, while the
 * last test reads the manifest and assets folder that the build names by macro.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/render/RasterIndex.h"
#include "raster_art/PngWriter.h"
#include "raster_art/RasterMaker.h"
#include "raster_art/RasterManifest.h"

namespace {

namespace fs = std::filesystem;
using engine::RasterIndex;

// Half transparency and a colour gradient make this a demanding sample: a lost alpha channel or a
// swapped colour order would change the pixels. The ellipse spans x 1 to 39 and y 1 to 19 of the
// 40x20 canvas, so the corners stay uncovered.
constexpr const char* kSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><defs><linearGradient id="g">)svg"
    R"svg(<stop offset="0" stop-color="#ff8000"/><stop offset="1" stop-color="#0040ff" stop-opacity="0.5"/>)svg"
    R"svg(</linearGradient></defs><ellipse cx="20" cy="10" rx="19" ry="9" fill="url(#g)"/></svg>)svg";

// Opened as binary and read through stream buffer iterators, which skip no whitespace, so
// fingerprints see the exact bytes. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on to read it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The surface's pixels as RGBA bytes, rows top to bottom; empty for null.
std::vector<uint8_t> Rgba(SDL_Surface* surface) {
    std::vector<uint8_t> rgba;
    if (surface == nullptr) return rgba;
    // RGBA32 names a byte order, not a packed integer, so the bytes come out as R, G, B, A on
    // little- and big-endian machines alike.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Rgba takes ownership of its argument: callers hand over a fresh surface and must not use or
    // free it afterwards.
    SDL_FreeSurface(surface);
    for (int row = 0; row < converted->h; ++row) {
        // Rows are found by pitch, which may be larger than width times 4. Copying just w * 4
        // bytes per row keeps padding out of the comparison.
        const auto* line = static_cast<const uint8_t*>(converted->pixels) + row * converted->pitch;
        rgba.insert(rgba.end(), line, line + converted->w * 4);
    }
    SDL_FreeSurface(converted);
    return rgba;
}

std::vector<uint8_t> LiveRaster(const std::string& svg, RasterIndex::Size size) {
    return Rgba(RasterMaker::Rasterise(svg, size));
}

// IMG_Load returns null for a file it cannot load, which Rgba turns into an empty vector. The
// tests therefore assert that the live pixels are not empty before comparing, or two failures
// would count as equal.
std::vector<uint8_t> Decoded(const fs::path& png) { return Rgba(IMG_Load(png.string().c_str())); }

TEST(RasterManifestTest, ListsEachSpriteWithItsSizesInOrder) {
    std::string error;
    const auto manifest =
        RasterManifest::Parse(R"({"art/game/board_bg": ["1080x1920", "540x960"], "art/ui/hex": ["8x8"]})", error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->entries.size(), 2u);
    EXPECT_EQ(manifest->entries[0].path, "art/game/board_bg");
    // Sizes keep the order of the text, width first; the larger one is listed first here, so
    // sorting them upwards would fail.
    EXPECT_EQ(manifest->entries[0].sizes, (std::vector<RasterIndex::Size>{{1080, 1920}, {540, 960}}));
    EXPECT_EQ(manifest->entries[1].path, "art/ui/hex");
    EXPECT_EQ(manifest->entries[1].sizes, (std::vector<RasterIndex::Size>{{8, 8}}));
}

TEST(RasterManifestTest, RefusesWhatItCannotMake) {
    // Each row pairs a manifest text with a fragment its error must contain. The near misses
    // matter most: a capital X, a leading zero, a third number, a side of 8193, and a repeat that
    // is not next to its twin.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", "not a JSON object"},
        {R"(["art/ui/hex"])", "not a JSON object"},
        {R"({"": ["8x8"]})", "not a sprite path"},
        {R"({"/art/ui/hex": ["8x8"]})", "not a sprite path"},
        {R"({"art/../secret": ["8x8"]})", "not a sprite path"},
        {R"({"art//hex": ["8x8"]})", "not a sprite path"},
        {R"({"art/ui/": ["8x8"]})", "not a sprite path"},
        {R"({"art/ui/hex.svg": ["8x8"]})", "not a sprite path"},
        {R"({"art/ui/Hex": ["8x8"]})", "not a sprite path"},
        {R"({"art/ui/hex": []})", "not a non-empty array"},
        {R"({"art/ui/hex": "8x8"})", "not a non-empty array"},
        {R"({"art/ui/hex": [8]})", "8 is not a size"},
        {R"({"art/ui/hex": ["8X8"]})", "not a size"},
        {R"({"art/ui/hex": ["0x8"]})", "not a size"},
        {R"({"art/ui/hex": ["08x8"]})", "not a size"},
        {R"({"art/ui/hex": ["8x"]})", "not a size"},
        {R"({"art/ui/hex": ["-8x8"]})", "not a size"},
        {R"({"art/ui/hex": ["8x8x8"]})", "not a size"},
        {R"({"art/ui/hex": ["8193x8"]})", "not a size"},
        {R"({"art/ui/hex": ["8x8", "16x16", "8x8"]})", "listed twice"},
    };
    for (const auto& [text, fault] : cases) {
        std::string error;
        EXPECT_FALSE(RasterManifest::Parse(text, error)) << text;
        EXPECT_NE(error.find(fault), std::string::npos) << text << ": " << error;
    }
}

class RasterMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::path(testing::TempDir()) / ("lexicomb-raster-art-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        WriteFile(dir_ / "assets/art/ui/blob.svg", kSvg);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Parses and makes in one step, so false can come from either; lastError_ receives the message
    // of the making step.
    bool Make(const std::string& manifestText, const fs::path& output) {
        std::string error;
        const auto manifest = RasterManifest::Parse(manifestText, error);
        if (!manifest) return false;
        const bool made = RasterMaker::Make(*manifest, dir_ / "assets", output, error);
        lastError_ = error;
        return made;
    }

    fs::path dir_;
    std::string lastError_;
};

TEST_F(RasterMakerTest, EachRasterHoldsThePixelsOfTheLiveRasterisationAndIsListed) {
    // The SVG is twice as wide as high. Besides its own size, 97x31 and 12x12 ask for other
    // proportions, so the stretching or fitting must match the live call too.
    ASSERT_TRUE(Make(R"({"art/ui/blob": ["40x20", "97x31", "12x12"]})", dir_ / "out")) << lastError_;
    const auto index = RasterIndex::Parse(ReadFile(dir_ / "out/index.json"));
    ASSERT_TRUE(index);
    ASSERT_EQ(index->entries.size(), 1u);
    const RasterIndex::Entry& entry = index->entries.at("art/ui/blob");
    EXPECT_EQ(entry.source, RasterIndex::Fingerprint(kSvg));
    ASSERT_EQ(entry.rasters.size(), 3u);
    for (const auto& [size, fingerprint] : entry.rasters) {
        SCOPED_TRACE(RasterIndex::SizeName(size));
        const fs::path png = dir_ / "out/art/ui/blob" / RasterIndex::FileName(size);
        // This fingerprint covers the bytes of the PNG file, whereas the entry's source
        // fingerprint covers the SVG text.
        EXPECT_EQ(fingerprint, RasterIndex::Fingerprint(ReadFile(png)));
        const std::vector<uint8_t> live = LiveRaster(kSvg, size);
        ASSERT_FALSE(live.empty());
        EXPECT_EQ(Decoded(png), live);
    }
}

TEST_F(RasterMakerTest, TheSameInputsGiveTheSameFilesAndNothingElse) {
    const std::string manifest = R"({"art/ui/blob": ["40x20", "80x40"]})";
    ASSERT_TRUE(Make(manifest, dir_ / "first")) << lastError_;
    // Planted before the run, this file has a size the manifest does not list, so the maker has to
    // clear it away.
    WriteFile(dir_ / "second/art/ui/blob/8x8.png", "left over from an older manifest");
    ASSERT_TRUE(Make(manifest, dir_ / "second")) << lastError_;
    std::vector<std::string> files;
    for (const auto& file : fs::recursive_directory_iterator(dir_ / "first")) {
        if (!file.is_regular_file()) continue;
        const fs::path relative = fs::relative(file.path(), dir_ / "first");
        files.push_back(relative.string());
        EXPECT_EQ(ReadFile(file.path()), ReadFile(dir_ / "second" / relative)) << relative;
    }
    // Two PNGs and index.json. The count also proves that the loop above compared something.
    EXPECT_EQ(files.size(), 3u);
    EXPECT_FALSE(fs::exists(dir_ / "second/art/ui/blob/8x8.png"));
}

TEST_F(RasterMakerTest, AnSvgThatCannotBeRasterisedFailsTheRun) {
    // The absent sprite fails at reading; this one can be read but fails at rasterising, so the
    // two messages stay distinct.
    WriteFile(dir_ / "assets/art/ui/broken.svg", "not an svg");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"art/ui/absent": ["8x8"]})", "cannot read"},
        {R"({"art/ui/broken": ["8x8"]})", "cannot rasterise"},
    };
    for (const auto& [manifest, fault] : cases) {
        EXPECT_FALSE(Make(manifest, dir_ / "out")) << manifest;
        EXPECT_NE(lastError_.find(fault), std::string::npos) << lastError_;
    }
}

TEST_F(RasterMakerTest, APngThatCannotBeWrittenFailsWithItsPath) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    // SetUp creates no "absent" folder, so the file cannot be opened for writing.
    const std::string path = (dir_ / "absent/4x4.png").string();
    EXPECT_FALSE(PngWriter::Write(image, path));
    EXPECT_NE(std::string(SDL_GetError()).find(path), std::string::npos) << SDL_GetError();
    // Write leaves the surface with its caller, even on failure.
    SDL_FreeSurface(image);
}

// The build's own rasters: each manifest entry's first size, decoded, is what the renderer's call
// makes of the SVG the game ships.
TEST(ShippedRastersTest, EqualTheLiveRasterisationOfTheShippedSvg) {
    std::string error;
    const auto manifest = RasterManifest::Parse(ReadFile(RASTER_MANIFEST), error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_FALSE(manifest->entries.empty());
    const fs::path assets = LEXICOMB_ASSETS_DIR;
    const auto index = RasterIndex::Parse(ReadFile(assets / RasterIndex::kFolder / RasterIndex::kFileName));
    ASSERT_TRUE(index);
    for (const RasterManifest::Entry& entry : manifest->entries) {
        SCOPED_TRACE(entry.path);
        const std::string svg = ReadFile(assets / (entry.path + ".svg"));
        // Compared before the pixels: rasters made from an older SVG are reported as a fingerprint
        // mismatch. A sprite the index lacks makes at() throw, which also fails the test.
        ASSERT_EQ(index->entries.at(entry.path).source, RasterIndex::Fingerprint(svg));
        // front() is valid because Parse refuses an empty size array.
        const RasterIndex::Size size = entry.sizes.front();
        const std::vector<uint8_t> live = LiveRaster(svg, size);
        ASSERT_FALSE(live.empty());
        EXPECT_EQ(Decoded(assets / RasterIndex::kFolder / entry.path / RasterIndex::FileName(size)), live);
    }
}

}  // namespace
