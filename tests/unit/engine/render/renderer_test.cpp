/*
 * Draws small scenes with the renderer and compares the pixels read back with worked-out values, a
 * second way of drawing or a stored picture. Most tests write a sprite file to a scratch folder,
 * ask the renderer for a texture at the size needed, begin a frame, draw quads and read the image.
 * The renderer owns the textures and caches them, so several tests watch the cache count, its
 * bytes or the texture serials from one frame to the next. Beginning a frame matters beyond
 * clearing: settling of scaled sprites and eviction both go by frames. The lifetime tests build
 * renderers of their own.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RasterIndex.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/TestHost.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Read from the assets folder at run time, so the text tests depend on that file being there.
const std::string kFont = std::string(LEXICOMB_ASSETS_DIR) + "/fonts/Roboto-Bold.ttf";

struct Rgba {
    int r, g, b, a;
};

// Four 1x1 quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
constexpr const char* kQuadrantsSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2" viewBox="0 0 2 2">)"
    R"(<rect x="0" y="0" width="1" height="1" fill="#ff0000"/><rect x="1" y="0" width="1" height="1" fill="#00ff00"/>)"
    R"(<rect x="0" y="1" width="1" height="1" fill="#0000ff"/><rect x="1" y="1" width="1" height="1" fill="#ffffff"/></svg>)";
// White leaves the modulation colour as it is, so a test can expect the tint itself in the pixels.
constexpr const char* kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)";

// An off-screen 64x64 engine renderer with a scratch folder for sprite files and screenshots.
class RendererTest : public ::testing::Test {
protected:
    // The renderer is a reference into the host's engine, so host must stay declared before it:
    // members are initialised in order of declaration.
    RendererTest() : host(SmallConfig()), renderer(*host.GetEngine().GetRenderer()) {
        // The test's name keeps the folders of different tests apart. Removing the folder first
        // clears what an interrupted run left behind.
        dir = fs::path(testing::TempDir()) /
              ("lexicomb-render-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~RendererTest() override { fs::remove_all(dir); }

    // Static because the constructor calls it while initialising host, before any member exists.
    static EngineConfig SmallConfig() {
        EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.width = 64;
        config.height = 64;
        return config;
    }

    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before Load reads it. Binary mode keeps PNG bytes from being translated on platforms that
    // change line ends.
    std::shared_ptr<Sprite> WriteSprite(const std::string& name, const std::string& content) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return Sprite::Load(path.string());
    }

    // The pixel at (x, y) of the current image.
    Rgba At(int x, int y) const {
        // Each call reads the whole image back, so tests that look at many pixels call ReadPixels
        // once themselves. Rows are packed with four bytes a pixel: on a 64 wide image (5, 2)
        // starts at (2 * 64 + 5) * 4 = 532.
        const std::vector<uint8_t> pixels = renderer.ReadPixels();
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(renderer.Width()) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // Compares red, green and blue only. The default tolerance of 3 absorbs rounding in blending
    // and scaling.
    void ExpectPixel(int x, int y, Rgba expected, int tolerance = 3) const {
        const Rgba got = At(x, y);
        EXPECT_LE(std::abs(got.r - expected.r), tolerance) << "red at " << x << "," << y;
        EXPECT_LE(std::abs(got.g - expected.g), tolerance) << "green at " << x << "," << y;
        EXPECT_LE(std::abs(got.b - expected.b), tolerance) << "blue at " << x << "," << y;
    }

    // A flat or textured axis-aligned quad over [x0, x1) x [y0, y1).
    void Fill(float x0, float y0, float x1, float y1, Color color, const TextureRef& texture = {},
              Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
        // The order DrawQuad takes: bottom-left, top-left, top-right, bottom-right, with y growing
        // downwards. uvMin belongs to the top-left corner and uvMax to the bottom-right one.
        const Vector2 corners[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
        renderer.DrawQuad(texture, corners, uvMin, uvMax, color);
    }

    testing_support::TestHost host;
    Renderer& renderer;
    fs::path dir;
};

TEST_F(RendererTest, FlatQuadCoversExactlyItsPixels) {
    renderer.BeginFrame(Color::Black());
    Fill(16, 16, 48, 48, Color(1, 0, 0));
    renderer.EndFrame();
    // The far edges are exclusive: 16 and 47 are the first and last pixels covered, 15 and 48 lie
    // just outside.
    ExpectPixel(16, 16, {255, 0, 0, 255});
    ExpectPixel(47, 47, {255, 0, 0, 255});
    ExpectPixel(15, 30, {0, 0, 0, 255});
    ExpectPixel(48, 30, {0, 0, 0, 255});
    ExpectPixel(30, 48, {0, 0, 0, 255});
    EXPECT_TRUE(host.Errors().empty());
}

// Quads that share an edge value share its pixel edge, wherever it falls (a half pixel too):
// no background column between them and none drawn twice.
TEST_F(RendererTest, QuadsSharingAnEdgeMeetWithoutAGap) {
    struct Case {
        float left, shared, right;
    };
    // Two cases share a half-pixel edge. In the last one 10.4 rounds to 10 and 10.9 to 11, so the
    // left quad is the single column 10.
    const Case cases[] = {{20.1666667f, 23.5f, 40.0f}, {2.0f / 3.0f, 23.5f, 40.5f}, {4.25f, 31.5f, 60.125f}, {10.4f, 10.9f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " | " + std::to_string(c.shared) + " | " + std::to_string(c.right));
        renderer.BeginFrame(Color::Black());
        // Half-transparent, so that a column drawn twice shows brighter.
        Fill(c.left, 8, c.shared, 24, Color(1, 0, 0, 0.5f));
        Fill(c.shared, 8, c.right, 24, Color(1, 0, 0, 0.5f));
        const std::vector<uint8_t> pixels = renderer.ReadPixels();
        // The outer edges are rounded the way the quads' edges should be: 20.17 gives 20, and 40.5
        // gives 41, since lround rounds halves away from zero.
        const int x0 = static_cast<int>(std::lround(c.left));
        const int x1 = static_cast<int>(std::lround(c.right));
        for (int x = x0; x < x1; ++x) {
            // Row 16 lies inside both quads. Half red over black gives about 128; a gap would read
            // 0 and a column drawn twice about 191.
            EXPECT_NEAR(pixels[(16 * 64 + static_cast<size_t>(x)) * 4], 128, 2) << "column " << x;
        }
    }
}

TEST_F(RendererTest, TexturedSvgQuadMapsUvTopLeftToTheTopLeftCorner) {
    const auto sprite = WriteSprite("quadrants.svg", kQuadrantsSvg);
    ASSERT_TRUE(sprite);
    const TextureRef texture = renderer.SpriteTexture(*sprite, 64, 64);
    ASSERT_TRUE(texture);
    renderer.BeginFrame(Color::Black());
    // The frame is still open when the pixels are read, here and in many tests below: ReadPixels
    // has to include what was drawn so far.
    Fill(0, 0, 64, 64, Color::White(), texture);
    // The quadrants meet at 32, so samples at 8 and 56 are well away from any blending between
    // them.
    ExpectPixel(8, 8, {255, 0, 0, 255});
    ExpectPixel(56, 8, {0, 255, 0, 255});
    ExpectPixel(8, 56, {0, 0, 255, 255});
    ExpectPixel(56, 56, {255, 255, 255, 255});

    // A uv window draws only the top-right quadrant, stretched over the whole quad.
    renderer.BeginFrame(Color::Black());
    // In uv the top-right quadrant is 0.5 to 1 across and 0 to 0.5 down. The wide tolerance below
    // leaves room for neighbouring texels mixing in near the window's edges.
    Fill(0, 0, 64, 64, Color::White(), texture, {0.5f, 0.0f}, {1.0f, 0.5f});
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 4}, {60, 4}, {4, 60}, {60, 60}}) {
        ExpectPixel(x, y, {0, 255, 0, 255}, 40);
    }
}

// A shipped raster of the size asked is drawn in place of rasterising the SVG; one that is not
// the file listed is warned about and the SVG is drawn.
TEST_F(RendererTest, ShippedRasterOfTheSizeAskedStandsInForTheSvg) {
    // The raster is red and the SVG white, so the colour drawn tells which of the two was used.
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    ASSERT_EQ(IMG_SavePNG(red, (dir / "32x32.png").string().c_str()), 0);
    SDL_FreeSurface(red);
    // The fingerprint is taken over the bytes of the file, so the PNG is read back as it was
    // written.
    std::ifstream in(dir / "32x32.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(in), {});
    struct Case {
        const char* name;
        std::string listed;
        Rgba drawn;
        size_t warnings;
    };
    // Adding one byte before taking the fingerprint lists a file that differs from the one on
    // disk: the raster is turned down with one warning and the white SVG is drawn.
    const Case cases[] = {
        {"the raster listed", RasterIndex::Fingerprint(png), {255, 0, 0, 255}, 0},
        {"another file than the one listed", RasterIndex::Fingerprint(png + "x"), {255, 255, 255, 255}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sprite file of its own for each case, so that the first case's texture cannot answer
        // for the second.
        const auto sprite = WriteSprite(std::string(c.name) + ".svg", kWhiteSvg);
        ASSERT_TRUE(sprite);
        // The list names the SVG by its fingerprint too, then maps each raster size to the
        // fingerprint of its PNG.
        sprite->UseRasters(dir.string(), {RasterIndex::Fingerprint(kWhiteSvg), {{{32, 32}, c.listed}}});
        size_t warnings = 0;
        // Counts warnings only while the texture is made. The lambda refers to the local counter,
        // so it is removed before the next ASSERT, which could return early and leave it
        // registered.
        const int listener = Log::AddListener([&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
        const TextureRef texture = renderer.SpriteTexture(*sprite, 32, 32);
        Log::RemoveListener(listener);
        ASSERT_TRUE(texture);
        renderer.BeginFrame(Color::Black());
        Fill(0, 0, 64, 64, Color::White(), texture);
        ExpectPixel(32, 32, c.drawn);
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST_F(RendererTest, ColourModulatesAndAlphaBlends) {
    const auto white = WriteSprite("white.svg", kWhiteSvg);
    ASSERT_TRUE(white);
    const TextureRef texture = renderer.SpriteTexture(*white, 32, 32);
    ASSERT_TRUE(texture);
    struct Case {
        const char* name;
        Color clear;
        Color color;
        bool textured;
        Rgba expected;
    };
    // Half alpha over black gives 0.5 * 255, about 128. Half blue over white halves red and green
    // to 128, while blue stays 255 from both sides. Zero alpha leaves the clear colour as it was.
    const Case cases[] = {
        {"textured, tinted red", Color::Black(), Color(1, 0, 0), true, {255, 0, 0, 255}},
        {"textured, half alpha over black", Color::Black(), Color(1, 1, 1, 0.5f), true, {128, 128, 128, 255}},
        {"flat, half blue over white", Color::White(), Color(0, 0, 1, 0.5f), false, {128, 128, 255, 255}},
        {"flat, transparent", Color(0, 1, 0), Color(1, 0, 0, 0), false, {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.BeginFrame(c.clear);
        Fill(0, 0, 64, 64, c.color, c.textured ? texture : TextureRef{});
        ExpectPixel(32, 32, c.expected);
    }
}

TEST_F(RendererTest, GeometryInterpolatesVertexColours) {
    renderer.BeginFrame(Color::Black());
    const std::vector<Vertex> vertices = {{{0, 0}, Color(1, 0, 0), {}},
                                          {{64, 0}, Color(1, 0, 0), {}},
                                          {{0, 64}, Color(0, 0, 1), {}},
                                          {{64, 64}, Color(0, 0, 1), {}}};
    // The two triangles share the diagonal from (64, 0) to (0, 64) and together cover the whole
    // image.
    renderer.DrawGeometry({}, vertices, {0, 1, 2, 1, 3, 2});
    // Near the ends of the gradient the colours are almost pure: at row 2 red is about 255 * (1 -
    // 2.5 / 64) = 245 and blue about 10.
    const Rgba top = At(32, 2);
    const Rgba bottom = At(32, 61);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
}

TEST_F(RendererTest, ClipsIntersectAndPopRestores) {
    struct Case {
        const char* name;
        std::vector<Rect> clips;
        Rect expectedDrawn;  // empty: nothing drawn
    };
    // Clips are x, y, width, height. In the nested case x runs over [16, 48) and [32, 64), which
    // leaves [32, 48), and y keeps [16, 48): the rect 32, 16, 16, 32.
    const Case cases[] = {
        {"one clip", {{0, 0, 32, 64}}, {0, 0, 32, 64}},
        {"nested clips intersect", {{16, 16, 32, 32}, {32, 0, 32, 64}}, {32, 16, 16, 32}},
        {"disjoint clips hide everything", {{0, 0, 16, 16}, {32, 32, 16, 16}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.BeginFrame(Color::Black());
        for (const Rect& clip : c.clips) renderer.PushClip(clip);
        Fill(0, 0, 64, 64, Color(1, 0, 0));
        const std::vector<uint8_t> pixels = renderer.ReadPixels();
        int wrong = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool drawn = pixels[(static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4] > 128;
                // Tests the pixel's centre, which never falls on a whole-number edge, so it does
                // not matter which edges Contains counts as inside.
                if (drawn != c.expectedDrawn.Contains({x + 0.5f, y + 0.5f})) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        // One pop for each push. The green quad must then reach opposite corners, which a clip
        // left behind would cut off.
        for (size_t i = 0; i < c.clips.size(); ++i) renderer.PopClip();
        Fill(0, 0, 64, 64, Color(0, 1, 0));
        ExpectPixel(63, 63, {0, 255, 0, 255});
        ExpectPixel(0, 0, {0, 255, 0, 255});
    }
}

TEST_F(RendererTest, PoppingAnInnerClipRestoresTheOuterOne) {
    renderer.BeginFrame(Color::Black());
    renderer.PushClip({0, 0, 32, 64});
    renderer.PushClip({0, 0, 16, 16});
    renderer.PopClip();
    Fill(0, 0, 64, 64, Color(1, 0, 0));
    // (30, 40) is outside the inner clip but inside the outer one, and (40, 40) is outside both.
    ExpectPixel(30, 40, {255, 0, 0, 255});
    ExpectPixel(40, 40, {0, 0, 0, 255});
}

// A sprite scaled by an animation, frame after frame, is drawn from a few rasters of nearby size;
// once its size holds still it gets its exact raster.
TEST_F(RendererTest, AnimatedSvgReusesNearbyRastersAndSettlesExact) {
    struct Case {
        const char* name;
        int from, to;  // pixels, over 30 frames
        size_t maxRasters;
    };
    // The pulse stays within ten percent of its first size, so a single raster has to serve all of
    // it.
    const Case cases[] = {{"grows", 100, 160, 4}, {"shrinks", 200, 40, 4}, {"pulses", 100, 110, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sprite = WriteSprite(std::string(c.name) + ".svg", kWhiteSvg);
        ASSERT_TRUE(sprite);
        std::set<uint64_t> rasters;
        for (int frame = 0; frame <= 30; ++frame) {
            renderer.BeginFrame(Color::Black());
            // Whole-number steps: growing adds 2 pixels a frame, shrinking 5 or 6, and the pulse
            // one pixel every third frame. Frame 30 lands exactly on c.to.
            const int size = c.from + (c.to - c.from) * frame / 30;
            const TextureRef texture = renderer.SpriteTexture(*sprite, size, size);
            ASSERT_TRUE(texture);
            // Equal serials mean the same raster, so the set's size is the number of rasters the
            // 31 frames used.
            rasters.insert(texture.serial);
            const double scale = static_cast<double>(texture.width) / size;
            // Bounds the loss of sharpness: for a request of 100 pixels the raster must be 80 to
            // 200 wide.
            EXPECT_GE(scale, 0.8) << "frame " << frame;
            EXPECT_LE(scale, 2.0) << "frame " << frame;
        }
        EXPECT_LE(rasters.size(), c.maxRasters);
        EXPECT_TRUE(renderer.SpritesSettling()) << "the last size drawn from a stand-in";

        int settledAfter = 0;
        // Asks for the same size frame after frame until the raster is exactly that wide. The
        // limit of 20 turns a sprite that never settles into a failure instead of an endless loop.
        for (TextureRef texture; texture.width != c.to && settledAfter < 20; ++settledAfter) {
            renderer.BeginFrame(Color::Black());
            texture = renderer.SpriteTexture(*sprite, c.to, c.to);
        }
        EXPECT_GE(settledAfter, 2) << "one still frame is not enough to settle";
        EXPECT_LE(settledAfter, 6);
        EXPECT_EQ(renderer.SpriteTexture(*sprite, c.to, c.to).height, c.to);
        // With the exact raster in the cache, a new frame gets it at once and nothing is left to
        // settle.
        renderer.BeginFrame(Color::Black());
        EXPECT_EQ(renderer.SpriteTexture(*sprite, c.to, c.to).width, c.to);
        EXPECT_FALSE(renderer.SpritesSettling());
    }
}

TEST_F(RendererTest, SvgKeepsItsAspectWhileCoveringTheRequest) {
    const auto wide = WriteSprite(
        "wide.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10"><rect width="40" height="10" fill="red"/></svg>)");
    ASSERT_TRUE(wide);
    struct Case {
        int width, height;  // asked
        int expectedWidth, expectedHeight;
    };
    // The SVG is 4:1 and is scaled by the larger of the two ratios. 100x50 asks for 2.5 and 5, so
    // 5 gives 200x50. 13x1 gives a height of 3.25, rounded up to 4. The last request is held to
    // 4096 on its long side, and the height follows to 1024.
    const Case cases[] = {{100, 25, 100, 25}, {100, 50, 200, 50}, {13, 1, 13, 4}, {1, 1, 4, 1}, {8192, 2048, 4096, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const TextureRef texture = renderer.SpriteTexture(*wide, c.width, c.height);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture.width, c.expectedWidth);
        EXPECT_EQ(texture.height, c.expectedHeight);
    }
}

TEST_F(RendererTest, PngIsLoadedOnceAtItsOwnSize) {
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 0, 0, 255, 255));
    const fs::path path = dir / "blue.png";
    ASSERT_EQ(IMG_SavePNG(image, path.string().c_str()), 0);
    SDL_FreeSurface(image);

    const auto sprite = Sprite::Load(path.string());
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->IsVector());
    EXPECT_EQ(sprite->NativeSize(), Vector2(6, 3));
    // Counted first, so that the check below sees only what the two requests add.
    const size_t before = renderer.CachedTextureCount();
    const TextureRef small = renderer.SpriteTexture(*sprite, 10, 5);
    const TextureRef large = renderer.SpriteTexture(*sprite, 600, 300);
    // The size asked plays no part for a PNG: a smaller and a larger request share one texture of
    // 6x3, and scaling is left to the draw.
    EXPECT_EQ(small.texture, large.texture);
    EXPECT_EQ(small.width, 6);
    EXPECT_EQ(small.height, 3);
    EXPECT_EQ(renderer.CachedTextureCount(), before + 1);
    renderer.BeginFrame(Color::Black());
    Fill(0, 0, 64, 64, Color::White(), small);
    ExpectPixel(32, 32, {0, 0, 255, 255});
}

// A uv window takes the texels between its rounded edges: the window [0.3, 0.6] of a five-texel
// row is texel 2 alone (edges 1.5 and 3 round to 2 and 3), not texels 2 and 3.
TEST_F(RendererTest, UvWindowTakesTheTexelsBetweenItsRoundedEdges) {
    const Uint8 row[5][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}};
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 5, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(image, nullptr);
    // One copy is enough because the image has a single row, so row padding cannot matter. RGBA32
    // means the bytes lie in the order red, green, blue, alpha on every machine.
    std::memcpy(image->pixels, row, sizeof row);
    const fs::path path = dir / "row.png";
    ASSERT_EQ(IMG_SavePNG(image, path.string().c_str()), 0);
    SDL_FreeSurface(image);
    const auto sprite = Sprite::Load(path.string());
    ASSERT_TRUE(sprite);
    const TextureRef texture = renderer.SpriteTexture(*sprite, 5, 1);
    ASSERT_TRUE(texture);
    renderer.BeginFrame(Color::Black());
    Fill(0, 0, 64, 64, Color::White(), texture, {0.3f, 0.0f}, {0.6f, 1.0f});
    // Blue is texel 2. The samples near both ends would show green or white if a neighbouring
    // texel were taken in.
    for (const int x : {2, 32, 61}) ExpectPixel(x, 32, {0, 0, 255, 255});
}

TEST_F(RendererTest, TextRendersAndMeasuresByLength) {
    const TextureRef text = renderer.TextTexture(kFont, 24, "Hex", Color::White(), TextUse::Stable);
    ASSERT_TRUE(text);
    EXPECT_GT(text.width, 0);
    EXPECT_GT(text.height, 0);
    renderer.BeginFrame(Color::Black());
    // Drawn at the texture's own size, so the glyphs are copied without scaling.
    Fill(0, 0, static_cast<float>(text.width), static_cast<float>(text.height), Color::White(), text);
    const std::vector<uint8_t> pixels = renderer.ReadPixels();
    int lit = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) lit += pixels[i] > 128 ? 1 : 0;
    EXPECT_GT(lit, 20);

    const size_t count = renderer.CachedTextureCount();
    // The same arguments must find the cached texture, so the count stays. An empty string has
    // nothing to draw and gives an empty TextureRef.
    EXPECT_EQ(renderer.TextTexture(kFont, 24, "Hex", Color::White(), TextUse::Stable).texture, text.texture);
    EXPECT_EQ(renderer.CachedTextureCount(), count);
    EXPECT_FALSE(renderer.TextTexture(kFont, 24, "", Color::White(), TextUse::Stable));

    float previous = 0;
    // After the loop, previous holds the width of "WORD" at size 24, which the check at size 48
    // then compares with.
    for (const std::string s : {"W", "WO", "WOR", "WORD"}) {
        const Vector2 size = renderer.MeasureText(kFont, 24, s);
        EXPECT_GT(size.x, previous) << s;
        EXPECT_GT(size.y, 20.0f);
        previous = size.x;
    }
    EXPECT_GT(renderer.MeasureText(kFont, 48, "WORD").x, previous);
    EXPECT_GE(renderer.LineHeight(kFont, 24), 24);
    EXPECT_TRUE(host.Errors().empty());
}

// Text rendered in its colour draws the pixels that white text tinted by the copy drew.
TEST_F(RendererTest, TextInItsColourDrawsLikeWhiteTextTinted) {
    const Color colours[] = {Color(1, 0.84f, 0.2f), Color(0.2f, 0.45f, 0.9f, 0.5f), Color(0.03f, 0.5f, 0.31f, 0.8f)};
    const TextureRef white = renderer.TextTexture(kFont, 30, "Gold 1234", Color::White(), TextUse::Stable);
    ASSERT_TRUE(white);
    for (const Color& colour : colours) {
        SCOPED_TRACE(std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b));
        const TextureRef tinted = renderer.TextTexture(kFont, 30, "Gold 1234", colour, TextUse::Stable);
        ASSERT_TRUE(tinted);
        // Both textures must cover the same pixels, or the comparison below would measure a shift
        // and not the colour.
        ASSERT_EQ(tinted.width, white.width);
        const auto draw = [&](const TextureRef& texture, Color modulation) {
            renderer.BeginFrame(Color(0.4f, 0.1f, 0.6f));
            Fill(2, 10, 2.0f + static_cast<float>(texture.width), 10.0f + static_cast<float>(texture.height), modulation,
                 texture);
            return renderer.ReadPixels();
        };
        // The coloured texture carries red, green and blue but not the alpha, so the alpha is
        // still given at the draw. The white one gets the whole colour there.
        const std::vector<uint8_t> coloured = draw(tinted, Color(1, 1, 1, colour.a));
        const std::vector<uint8_t> modulated = draw(white, colour);
        ASSERT_EQ(coloured.size(), modulated.size());
        int worst = 0;
        for (size_t i = 0; i < coloured.size(); ++i) worst = std::max(worst, std::abs(coloured[i] - modulated[i]));
        // An untinted copy blends by SDL's shift-by-256 blitter, the tinted one divides by 255: two
        // levels at most, on the glyphs' soft edges.
        EXPECT_LE(worst, 2);
    }
}

// Textures handed out in a frame stay alive to its end however far past the budget; a later
// frame evicts down to it.
TEST_F(RendererTest, TexturesOfTheFrameOutliveTheBudget) {
    renderer.BeginFrame(Color::Black());
    std::vector<TextureRef> textures;
    for (int i = 0; i < 6; ++i) {  // 4 MB each
        // Different files, so that each gets a texture of its own: 1024 * 1024 * 4 bytes is 4 MiB,
        // and six make 24 MiB.
        const auto sprite = WriteSprite("white" + std::to_string(i) + ".svg", kWhiteSvg);
        ASSERT_TRUE(sprite);
        textures.push_back(renderer.SpriteTexture(*sprite, 1024, 1024));
    }
    EXPECT_EQ(renderer.CachedTextureBytes(), size_t{24} << 20);
    for (const TextureRef& texture : textures) {
        // Beginning a frame evicts nothing by itself. No texture is made in this loop, so the
        // earlier ones are still there to draw.
        renderer.BeginFrame(Color::Black());
        Fill(0, 0, 64, 64, Color::White(), texture);
        ExpectPixel(32, 32, {255, 255, 255, 255});
    }
    // The frame above ended; the next texture made evicts what the budget does not hold.
    const auto next = WriteSprite("next.svg", kWhiteSvg);
    ASSERT_TRUE(next);
    ASSERT_TRUE(renderer.SpriteTexture(*next, 1024, 1024));
    EXPECT_LE(renderer.CachedTextureBytes(), size_t{16} << 20);
}

TEST_F(RendererTest, MissingFontLogsOnceAndDrawsNothing) {
    const std::string missing = (dir / "nothing.ttf").string();
    // Nine failing calls in all. The failure must be remembered, so that a missing font does not
    // log again in every frame.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(renderer.TextTexture(missing, 24, "Hex", Color::White(), TextUse::Stable));
        EXPECT_EQ(renderer.MeasureText(missing, 24, "Hex"), Vector2());
        EXPECT_EQ(renderer.LineHeight(missing, 24), 0);
    }
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_NE(host.Errors()[0].find("nothing.ttf"), std::string::npos);
}

TEST_F(RendererTest, UndecodableSpriteLogsOnceAndDrawsNothing) {
    // A PNG signature and header with no image data behind them.
    std::string truncated("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 29);
    // The content is built with an explicit length because it holds zero bytes, at which a plain C
    // string would end.
    const auto broken = WriteSprite("truncated.png", truncated);
    ASSERT_TRUE(broken) << "only the header is read on load";
    EXPECT_EQ(broken->NativeSize(), Vector2(4, 4));
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(renderer.SpriteTexture(*broken, 32, 32));
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_NE(host.Errors()[0].find("truncated.png"), std::string::npos);
    // The failure is remembered without taking a place among the cached textures.
    EXPECT_EQ(renderer.CachedTextureCount(), 0u);
}

TEST_F(RendererTest, ScreenshotWritesAPngOfTheImage) {
    renderer.BeginFrame(Color::Black());
    Fill(0, 0, 32, 64, Color(0, 1, 0));
    renderer.EndFrame();
    const fs::path path = dir / "shot.png";
    ASSERT_TRUE(renderer.Screenshot(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 64);
    EXPECT_EQ(loaded->h, 64);
    // IMG_Load picks the surface format by the file, so it is converted first; then byte 1 of each
    // pixel is green.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // Row 10, stepped by pitch because surface rows may be padded. Column 10 is inside the green
    // half [0, 32), column 50 outside it.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + 10 * rgba->pitch;
    EXPECT_EQ(row[4 * 10 + 1], 255) << "green on the left";
    EXPECT_EQ(row[4 * 50 + 1], 0) << "black on the right";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);

    // The folder is not created on the way: the call returns false and logs the reason.
    EXPECT_FALSE(renderer.Screenshot((dir / "no-such-folder" / "shot.png").string()));
    EXPECT_TRUE(host.Logged("Screenshot failed"));
}

// The PNG holds exactly the frame's pixels, and the image shows them still after it is written.
TEST_F(RendererTest, ScreenshotEqualsTheFrameAndLeavesItAsItWas) {
    const auto quadrants = WriteSprite("quadrants.svg", kQuadrantsSvg);
    ASSERT_TRUE(quadrants);
    renderer.BeginFrame(Color(0.1f, 0.2f, 0.7f));
    // A stretched, tinted and half-seen-through copy gives many different colour values, so
    // swapped channels or changed bytes would show.
    Fill(3, 5, 41, 60, Color(1, 0.7f, 0.4f, 0.8f), renderer.SpriteTexture(*quadrants, 8, 8));
    renderer.EndFrame();
    // Taken before the screenshot, to compare with both the image afterwards and the file.
    const std::vector<uint8_t> frame = renderer.ReadPixels();
    const fs::path path = dir / "frame.png";
    ASSERT_TRUE(renderer.Screenshot(path.string()));
    EXPECT_EQ(renderer.ReadPixels(), frame);
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    // Without row padding the surface is one run of 64 * 64 * 4 bytes, which the comparison below
    // relies on.
    ASSERT_EQ(rgba->pitch, 64 * 4);
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + frame.size()), frame);
    SDL_FreeSurface(rgba);
}

TEST_F(RendererTest, ResizeReallocatesTheImageAndDropsTextures) {
    const auto sprite = WriteSprite("white.svg", kWhiteSvg);
    ASSERT_TRUE(sprite);
    renderer.SpriteTexture(*sprite, 16, 16);
    renderer.TextTexture(kFont, 12, "a", Color::White(), TextUse::Stable);
    EXPECT_EQ(renderer.CachedTextureCount(), 2u);
    // Any TextureRef obtained before this call is no longer usable, which is why the sprite is
    // asked for again below.
    renderer.Resize(32, 48);
    EXPECT_EQ(renderer.Width(), 32);
    EXPECT_EQ(renderer.Height(), 48);
    EXPECT_EQ(renderer.CachedTextureCount(), 0u);
    renderer.BeginFrame(Color::Black());
    Fill(0, 0, 32, 48, Color::White(), renderer.SpriteTexture(*sprite, 16, 16));
    EXPECT_EQ(renderer.ReadPixels().size(), 32u * 48u * 4u);
    ExpectPixel(31, 47, {255, 255, 255, 255});
}

TEST(RendererLifetimeTest, CurrentIsTheNewestLiveRenderer) {
    RendererConfig config;
    config.width = 8;
    config.height = 8;
    // Repeated, so that a renderer must also work after the last one before it was destroyed.
    for (int round = 0; round < 3; ++round) {
        auto first = std::make_unique<Renderer>(config);
        ASSERT_TRUE(first->Ok());
        EXPECT_EQ(Renderer::Current(), first.get());
        {
            // Lives only in this block. Once it is gone, Current must fall back to the first
            // renderer and text must still work there.
            Renderer second(config);
            EXPECT_EQ(Renderer::Current(), &second);
            EXPECT_TRUE(second.TextTexture(kFont, 10, "x", Color::White(), TextUse::Stable)) << "text works while another renderer lives";
        }
        EXPECT_EQ(Renderer::Current(), first.get());
        EXPECT_TRUE(first->TextTexture(kFont, 10, "y", Color::White(), TextUse::Stable));
        first.reset();
        EXPECT_EQ(Renderer::Current(), nullptr);
    }
}

TEST(RendererLifetimeTest, FullScreenFrameOfManyQuadsDraws) {
    // Present for its list of errors; the quads go to the separate renderer below.
    testing_support::TestHost host;
    RendererConfig config;  // 1080 x 1920, off-screen
    Renderer renderer(config);
    ASSERT_TRUE(renderer.Ok());
    const std::string svg = std::string(kWhiteSvg);
    const fs::path path = fs::path(testing::TempDir()) / "lexicomb-render-many-quads.svg";
    std::ofstream(path) << svg;
    const auto sprite = Sprite::Load(path.string());
    // The file can go at once, because rasters are later made from what Load read.
    fs::remove(path);
    ASSERT_TRUE(sprite);

    renderer.BeginFrame(Color::Black());
    for (int i = 0; i < 500; ++i) {
        // Scatters the quads so that they overlap, some of them past the edge: i = 103 gives x =
        // 991 and size 90, which ends at 1081 on a canvas 1080 wide.
        const float x = static_cast<float>((i * 97) % 1000);
        const float y = static_cast<float>((i * 131) % 1800);
        const float size = 40.0f + static_cast<float>(i % 7) * 10.0f;
        const Vector2 corners[4] = {{x, y + size}, {x, y}, {x + size, y}, {x + size, y + size}};
        // Textured and flat quads alternate, so the renderer has to switch between them at every
        // draw.
        const TextureRef texture =
            i % 2 == 0 ? renderer.SpriteTexture(*sprite, static_cast<int>(size), static_cast<int>(size)) : TextureRef{};
        renderer.DrawQuad(texture, corners, {0, 0}, {1, 1}, Color(0.5f, 0.8f, 1.0f, 0.7f));
    }
    renderer.EndFrame();
    EXPECT_EQ(renderer.ReadPixels().size(), 1080u * 1920u * 4u);
    EXPECT_TRUE(host.Errors().empty());
}

}  // namespace

namespace {

// A stretched copy held still is copied 1:1 from the second frame on, so that a small change
// over it redraws only its own pixels, exactly as a whole redraw would draw them.
TEST_F(RendererTest, AStretchHeldStillLetsAChangeOverItRedrawOnlyItself) {
    const auto white = WriteSprite("stretched.svg", kQuadrantsSvg);
    ASSERT_TRUE(white);
    const TextureRef texture = renderer.SpriteTexture(*white, 16, 16);
    ASSERT_TRUE(texture);
    // One whole frame: the 16x16 texture stretched to 60x60, and a half-transparent 4x4 mark over
    // it at markX. Calls with equal arguments make equal frames.
    auto frame = [&](float markX) {
        renderer.BeginFrame(Color::Black());
        Fill(0, 0, 60, 60, Color::White(), texture);
        Fill(markX, 4, markX + 4, 8, Color(1, 1, 0, 0.5f));
        renderer.EndFrame();
    };
    frame(4);
    frame(4);
    frame(4);
    // The second frame may still redraw the stretch to keep its scaled copy; by the third nothing
    // differs any more.
    EXPECT_TRUE(renderer.RedrawnRects().empty());
    frame(10);
    const std::vector<Rect> rects = renderer.RedrawnRects();
    ASSERT_FALSE(rects.empty());
    float area = 0;
    for (const Rect& r : rects) area += r.width * r.height;
    // The mark moves from columns 4 to 7 to columns 10 to 13, which is 16 pixels cleared and 16
    // drawn. The bound of 1024 allows for larger rects around them.
    EXPECT_LT(area, 64.0f * 64.0f / 4.0f) << "only the mark's old and new pixels";
    const std::vector<uint8_t> partial = renderer.ReadPixels();
    // Draws the same frame again in full, so the comparison catches any pixel the partial redraw
    // got wrong.
    renderer.RedrawWhole();
    EXPECT_EQ(partial, renderer.ReadPixels());
}

// One face serves every size of a font file: text measured at one size, then another, then the
// first again measures as it did.
TEST_F(RendererTest, AFontSwitchesSizeAndBack) {
    const Vector2 small = renderer.MeasureText(kFont, 20, "Lexicomb");
    const Vector2 large = renderer.MeasureText(kFont, 40, "Lexicomb");
    // Asks for 1.8 and not 2, since glyph advances are rounded at each size and the width need not
    // double exactly.
    EXPECT_GT(large.x, small.x * 1.8f);
    // Exact equality: a size left over from the call before would change the result.
    EXPECT_EQ(renderer.MeasureText(kFont, 20, "Lexicomb").x, small.x);
    EXPECT_GT(renderer.LineHeight(kFont, 40), renderer.LineHeight(kFont, 20));
}

}  // namespace

// Tinted, stretched and alpha-blended copies, a turned quad, geometry with vertex colours and
// text: the picture the 64x64 image showed when the canvas held RGBA bytes, within 2/255.
TEST_F(RendererTest, CanvasDrawsTheReferencePicture) {
    const auto quadrants = WriteSprite("quadrants.svg", kQuadrantsSvg);
    const auto white = WriteSprite("white.svg", kWhiteSvg);
    ASSERT_TRUE(quadrants && white);
    const TextureRef stretched = renderer.SpriteTexture(*quadrants, 8, 8);
    const TextureRef flat = renderer.SpriteTexture(*white, 10, 10);
    const TextureRef text = renderer.TextTexture(kFont, 20, "Ag", Color(1, 0.9f, 0.2f), TextUse::Stable);
    ASSERT_TRUE(stretched && flat && text);
    renderer.BeginFrame(Color(0.1f, 0.15f, 0.3f));
    // The draws below overlap and most are partly transparent, so their order is part of the
    // picture and must stay as it is.
    Fill(2, 2, 42, 42, Color(1, 0.8f, 0.5f, 0.9f), stretched);
    Fill(20, 10, 60, 30, Color(0.2f, 0.4f, 1, 0.5f), flat);
    Fill(30, 34, 62, 50, Color(0, 1, 0.5f, 0.35f));
    // A square standing on its corner around (40, 52), each corner 10 pixels from the centre, so
    // that the quad is not axis-aligned.
    const Vector2 turned[4] = {{40, 62}, {30, 52}, {40, 42}, {50, 52}};
    renderer.DrawQuad(flat, turned, {0, 0}, {1, 1}, Color(1, 0.3f, 0.3f, 0.8f));
    renderer.DrawGeometry({}, {{{0, 64}, Color(1, 0, 0, 0.7f), {}}, {{24, 40}, Color(0, 1, 0, 0.7f), {}}, {{28, 64}, Color(0, 0, 1, 0.7f), {}}}, {});
    Fill(4, 36, 4 + static_cast<float>(text.width), 36 + static_cast<float>(text.height), Color(1, 1, 1, 0.85f), text);
    renderer.EndFrame();
    // Found beside this source file through __FILE__, so the source tree must be in place where
    // the test runs.
    const fs::path reference = fs::path(__FILE__).parent_path() / "canvas_reference.png";
    SDL_Surface* loaded = IMG_Load(reference.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->w, 64);
    ASSERT_EQ(expected->h, 64);
    const std::vector<uint8_t> pixels = renderer.ReadPixels();
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        // The loaded surface is stepped by its pitch, while the rows from ReadPixels are packed at
        // 64 * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch;
        for (int x = 0; x < 64 * 4; ++x) {
            // Every fourth byte is alpha, which is left out of the comparison.
            if (x % 4 == 3) continue;
            worst = std::max(worst, std::abs(row[x] - pixels[static_cast<size_t>(y * 64 * 4 + x)]));
        }
    }
    SDL_FreeSurface(expected);
    EXPECT_LE(worst, 2);
}
