/*
 * Checks what the UI puts on screen by building small scenes on a square canvas and reading the
 * resulting pixels. The fixture owns a headless engine and a canvas. A test changes the scene,
 * calls Render, which steps a frame and reloads it through a PNG file, then samples pixels with At
 * and compares them with ExpectNear. Background has to be called while the scene is still empty,
 * because it samples a corner of whatever is drawn at that moment. Sample positions are worked out
 * by hand from 19.2 canvas units a pixel (1920 / 100), with y counted downwards in the image and
 * upwards on the canvas.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"
#include "unit/engine/ui/UiCoreTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Channels run from 0 to 255. They are plain ints so that differences in Blend can go negative
// without wrapping.
struct Rgb {
    int r, g, b;
};

constexpr Color kRed{1, 0, 0, 1};
// The sample coordinates in the tests, such as 50 for the middle or 95 for the far edge, are
// written for this size and have to be reworked if it changes.
constexpr int kSize = 100;

// Left half red, right half green.
constexpr const char* kHalvesSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" width="10" height="10" fill="#00ff00"/></svg>)";
// Green with red 10x10 corners and a blue 10x10 centre: a nine-slice with borders of 10.
constexpr const char* kSlicedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"><rect width="30" height="30" fill="#00ff00"/>)"
    R"(<rect width="10" height="10" fill="#ff0000"/><rect x="20" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect y="20" width="10" height="10" fill="#ff0000"/><rect x="20" y="20" width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" y="10" width="10" height="10" fill="#0000ff"/></svg>)";

// A headless 100x100 engine with one canvas (1920 x 1920 canvas units), read back through a
// screenshot file.
class DrawTest : public ::testing::Test {
protected:
    // The directory carries the test's name, so tests do not overwrite each other's sprite and
    // frame files.
    DrawTest() : host(Config()), canvas(ui_core_test::MakeCanvas()) {
        dir = fs::path(testing::TempDir()) / ("lexicomb-ui-draw-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
    }
    ~DrawTest() override {
        if (frame_ != nullptr) SDL_FreeSurface(frame_);
        fs::remove_all(dir);
    }

    static EngineConfig Config() {
        EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.width = kSize;
        config.height = kSize;
        return config;
    }

    // Each call overwrites the same file, so a test that needs two sprites at once would need a
    // second name. The temporary stream closes at the end of its statement, so the file is
    // complete before Load reads it.
    std::shared_ptr<Sprite> WriteSprite(const std::string& svg) {
        const fs::path path = dir / "sprite.svg";
        std::ofstream(path, std::ios::binary) << svg;
        return Sprite::Load(path.string());
    }

    // Steps a frame and loads its screenshot.
    void Render() {
        host.Step();
        const std::string path = (dir / "frame.png").string();
        ASSERT_TRUE(host.GetEngine().GetRenderer()->Screenshot(path));
        if (frame_ != nullptr) SDL_FreeSurface(frame_);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Converting to RGBA32 fixes the byte order in memory to red, green, blue, alpha on any
        // platform, whatever format the PNG loaded as. At relies on that order and on four bytes a
        // pixel.
        frame_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(frame_, nullptr);
    }

    // Needs an earlier Render, and x and y within 0..kSize-1. Rows are stepped by pitch rather
    // than by width * 4, since a surface may pad its rows.
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(frame_->pixels) + y * frame_->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

    // The clear colour, read where nothing is drawn.
    Rgb Background() {
        Render();
        return At(0, 0);
    }

    // The tolerance is per channel, in steps of 1/255, and leaves room for rounding in blending.
    // The place name goes into the failure message, because many checks run inside loops.
    static void ExpectNear(Rgb actual, Rgb expected, const std::string& where, int tolerance = 4) {
        EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
    }

    // Ordinary "over" blending for each channel, rounded to the nearest step: black under white at
    // alpha 0.25 gives 0 + 255 * 0.25 = 63.75, so 64.
    static Rgb Blend(Rgb under, Rgb over, float alpha) {
        auto mix = [alpha](int u, int o) { return static_cast<int>(std::lround(u + (o - u) * alpha)); };
        return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
    }

    // Members are built in this order, so the engine runs before the canvas is made in it. Keep
    // host first.
    testing_support::TestHost host;
    GameObject* canvas;
    fs::path dir;
    SDL_Surface* frame_ = nullptr;
};

constexpr Rgb kRedPixel{255, 0, 0};
constexpr Rgb kGreenPixel{0, 255, 0};
constexpr Rgb kBluePixel{0, 0, 255};
constexpr Rgb kWhitePixel{255, 255, 255};

TEST_F(DrawTest, FillAmountCropsAFlatImageFromTheLeft) {
    const Rgb background = Background();
    Image* bar = ui_core_test::MakeFullImage(canvas, "bar", kRed);
    for (const float fill : {1.0f, 0.5f, 0.25f, 0.0f}) {
        bar->fillAmount = fill;
        Render();
        // The edge is the column where the bar should end: fill 0.25 gives 25, so column 22 has to
        // be red and column 28 background. Three pixels either side keep the samples clear of a
        // blended edge. A full bar has no outside to sample and an empty one no inside, hence the
        // two conditions.
        const int edge = static_cast<int>(fill * kSize);
        const std::string where = "fill " + std::to_string(fill);
        if (edge > 0) ExpectNear(At(edge - 3, 50), kRedPixel, where);
        if (edge < kSize) ExpectNear(At(edge + 3, 50), background, where);
    }
}

TEST_F(DrawTest, FillAmountCropsTheSpriteInsteadOfSqueezingIt) {
    Image* bar = ui_core_test::MakeFullImage(canvas, "bar", Color::White());
    bar->sprite = WriteSprite(kHalvesSvg);
    ASSERT_NE(bar->sprite, nullptr);
    // The sprite stretches over all 100 columns, so its colours meet at column 50 and the crop
    // ends at column 75. Column 60 lies in the part of the green half that is still shown.
    bar->fillAmount = 0.75f;
    Render();
    ExpectNear(At(10, 50), kRedPixel, "left");
    // Squeezed, the green half would start at 37; cropped, it stays at the middle.
    ExpectNear(At(45, 50), kRedPixel, "before the middle");
    ExpectNear(At(60, 50), kGreenPixel, "after the middle");
}

TEST_F(DrawTest, SlicedSpriteKeepsItsCornersAndStretchesTheRest) {
    Image* panel = ui_core_test::MakeFullImage(canvas, "panel", Color::White());
    panel->sprite = WriteSprite(kSlicedSvg);
    ASSERT_NE(panel->sprite, nullptr);
    // Ten pixels of the 30-pixel sprite on each side, which leaves the blue square as the centre
    // piece.
    panel->sprite->borderLeft = panel->sprite->borderBottom = panel->sprite->borderRight = panel->sprite->borderTop = 10;
    // Borders of 200 canvas units: about 10 pixels of the 100-pixel image.
    panel->pixelsPerUnitMultiplier = 20;
    Render();
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{95, 4}, std::pair{4, 95}, std::pair{95, 95}}) {
        ExpectNear(At(x, y), kRedPixel, "corner " + std::to_string(x) + "," + std::to_string(y), 10);
    }
    ExpectNear(At(50, 4), kGreenPixel, "top edge", 10);
    ExpectNear(At(4, 50), kGreenPixel, "left edge", 10);
    // These two points tell slicing from plain scaling. Scaled as a whole, the sprite would have
    // its thirds at about 33 and 67, so (20, 50) would be green and (80, 80) red; with borders of
    // about 10 pixels both fall in the blue centre.
    ExpectNear(At(20, 50), kBluePixel, "centre, stretched", 10);
    ExpectNear(At(80, 80), kBluePixel, "centre, stretched", 10);
}

// A stretched nine-slice of one solid colour draws as one solid block: the nine pieces meet
// without a gap or a blended line between them, whatever the size, the scale and the sub-pixel
// position (edges at exactly half a pixel included).
TEST_F(DrawTest, SlicedPiecesMeetWithoutASeamAtAnyScale) {
    // Pixels are read straight from the renderer here, without the PNG round trip of Render,
    // because the loops below draw 4608 frames.
    Renderer& renderer = *host.GetEngine().GetRenderer();
    // Black behind a white panel lets a single channel tell the panel from its surroundings, and
    // makes a gap between two pieces show up as a darker pixel.
    ui_core_test::MakeFullImage(canvas, "backdrop", Color::Black());
    GameObject* holder = GameObject::Create("holder", canvas);
    Image* panel = ui_core_test::MakeImage(holder, "panel", {}, {}, Color::White());
    panel->sprite = WriteSprite(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#ffffff"/></svg>)");
    ASSERT_NE(panel->sprite, nullptr);
    panel->sprite->borderLeft = panel->sprite->borderBottom = panel->sprite->borderRight = panel->sprite->borderTop = 12;
    // Borders of ten pixels at scale 1 (19.2 canvas units a pixel).
    panel->pixelsPerUnitMultiplier = 16;
    int checked = 0;
    for (const float scale : {0.5f, 2.0f / 3.0f, 1.0f, 1.31f}) {
        holder->transform->localScale = {scale, scale};
        for (float width = 300.0f; width < 1400.0f; width += 61.3f) {
            // Steps of 1/64 pixel, so that edges also fall on exact half pixels.
            for (int step = 0; step < 64; ++step) {
                // Dividing by the scale cancels the holder's scaling, so a step is 0.3 canvas
                // units on screen at every scale, and 0.3 / 19.2 is 1/64 pixel. The vertical
                // offset below moves at three quarters of that rate, so that the two axes reach
                // different sub-pixel positions.
                const float offset = 0.3f * static_cast<float>(step) / scale;
                const float height = 1500.0f / scale - width * 0.5f;
                // The width on screen is the loop's width at every scale. At scale 1 the narrowest
                // panel, 300 units, is less than its two side borders of 12 * 16 = 192 units
                // together, so squeezed borders are covered as well.
                panel->transform->sizeDelta = {width / scale, height};
                panel->transform->anchoredPosition = {offset, -offset * 0.75f};
                host.Step();
                const std::vector<uint8_t> pixels = renderer.ReadPixels();
                // Assumes tightly packed rows of kSize pixels with four bytes each, starting with
                // red.
                auto at = [&pixels](int x, int y) { return &pixels[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4]; };
                // The drawn block: every pixel that is not black.
                int x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
                for (int y = 0; y < kSize; ++y) {
                    for (int x = 0; x < kSize; ++x) {
                        if (at(x, y)[0] == 0) continue;
                        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                    }
                }
                const std::string where = "scale " + std::to_string(scale) + ", width " + std::to_string(width) +
                                          ", offset " + std::to_string(step) + "/64 px";
                // Fails when nothing was drawn, as x1 - x0 is then -1 - 100, and guarantees at
                // least four columns and rows inside the rim, so the seam search below never
                // passes on an empty area.
                ASSERT_GT(x1 - x0, 4) << where;
                ASSERT_GT(y1 - y0, 4) << where;
                // Inside its one-pixel rim (where sub-pixel edges may blend), it is all white.
                int seams = 0;
                for (int y = y0 + 1; y < y1; ++y) {
                    for (int x = x0 + 1; x < x1; ++x) {
                        if (at(x, y)[0] >= 253) continue;
                        // Only the first seam of a panel is reported; one bad edge would otherwise
                        // print a failure for every pixel along it.
                        if (seams++ == 0) ADD_FAILURE() << where << ": seam at " << x << "," << y << " (" << int{at(x, y)[0]} << ")";
                    }
                }
                ++checked;
            }
        }
    }
    // The widths run from 300 to 1342.1 in 18 steps. The count catches a change to the loops that
    // would quietly check fewer panels.
    EXPECT_EQ(checked, 4 * 18 * 64);
}

TEST_F(DrawTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
    struct Case {
        float outer, inner;
        bool innerIgnoresParents;
        float expected;
    };
    // Alphas multiply from the outside in, 0.5 * 0.5 = 0.25, but a group that ignores its parents
    // starts afresh: the last case gives 0.8, not 0.25 * 0.8 = 0.2.
    const Case cases[] = {{1, 1, false, 1}, {0.5f, 1, false, 0.5f}, {0.5f, 0.5f, false, 0.25f}, {0.25f, 0.8f, true, 0.8f}};
    const Rgb background = Background();
    GameObject* outer = GameObject::Create("outer", canvas);
    outer->transform->Stretch();
    GameObject* inner = GameObject::Create("inner", outer);
    inner->transform->Stretch();
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    Image* white = ui_core_test::MakeFullImage(inner, "white", Color::White());
    for (const Case& c : cases) {
        outerGroup->alpha = c.outer;
        innerGroup->alpha = c.inner;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        Render();
        // The computed alpha and the drawn pixel are checked separately, so a failure shows
        // whether the calculation or the drawing went wrong.
        EXPECT_NEAR(CanvasGroup::EffectiveAlpha(*white->gameObject), c.expected, 1e-6f);
        ExpectNear(At(50, 50), Blend(background, kWhitePixel, c.expected), "alpha " + std::to_string(c.expected));
    }
    // The image's own alpha multiplies in too.
    outerGroup->alpha = innerGroup->alpha = 1;
    // The last case left this on. Without the reset the outer group's 0.5 would not count, and the
    // pixel would show 0.5 instead of 0.5 * 1 * 0.5 = 0.25.
    innerGroup->ignoreParentGroups = false;
    white->color = Color::White().WithAlpha(0.5f);
    outerGroup->alpha = 0.5f;
    Render();
    ExpectNear(At(50, 50), Blend(background, kWhitePixel, 0.25f), "group and colour");
}

// The first render proves that the image shows at all; without it the background checks could pass
// for the wrong reason. Each state is undone before the next is tried, so only one cause hides the
// image at a time.
TEST_F(DrawTest, OnlyActiveEnabledGraphicsUnderACanvasDraw) {
    const Rgb background = Background();
    Image* image = ui_core_test::MakeFullImage(canvas, "image", kRed);
    Render();
    ExpectNear(At(50, 50), kRedPixel, "drawn");

    image->gameObject->SetActive(false);
    Render();
    ExpectNear(At(50, 50), background, "inactive");
    image->gameObject->SetActive(true);

    image->SetEnabled(false);
    Render();
    ExpectNear(At(50, 50), background, "disabled");
    image->SetEnabled(true);

    image->gameObject->SetParent(nullptr, true);
    Render();
    ExpectNear(At(50, 50), background, "not under a canvas");
}

TEST_F(DrawTest, RectMaskClipsItsChildren) {
    const Rgb background = Background();
    // A 50x50-pixel mask in the middle with a child covering the whole screen.
    Image* frame = ui_core_test::MakeImage(canvas, "frame", {}, {960, 960}, Color::Black());
    frame->gameObject->AddComponent<RectMask>();
    ui_core_test::MakeImage(frame->gameObject, "content", {}, {1920, 1920}, kRed);
    // A sibling after the mask is not clipped.
    ui_core_test::MakeImage(canvas, "after", {-720, -720}, {200, 200}, Color(0, 0, 1));
    Render();
    ExpectNear(At(50, 50), kRedPixel, "inside the mask");
    ExpectNear(At(27, 27), kRedPixel, "inside the mask's corner");
    for (const auto& [x, y] : {std::pair{10, 50}, std::pair{90, 50}, std::pair{50, 10}, std::pair{50, 90}, std::pair{22, 22}}) {
        ExpectNear(At(x, y), background, "outside the mask " + std::to_string(x) + "," + std::to_string(y));
    }
    ExpectNear(At(12, 88), kBluePixel, "a later sibling");
}

TEST_F(DrawTest, RotationAndScaleOfTheHierarchyShow) {
    const Rgb background = Background();
    GameObject* pivot = GameObject::Create("pivot", canvas);
    // The scale applies along the bar's own length before the turn, which leaves it upright from
    // row 25 to row 75. Turned first and then scaled, it would keep its full height and (50, 10)
    // would be red.
    pivot->transform->localRotationZ = 90;
    pivot->transform->localScale = {0.5f, 1.0f};
    // 1920 x 200 canvas units, halved along its length and turned upright: 50 x ~10 pixels, vertical.
    ui_core_test::MakeImage(pivot, "bar", {}, {1920, 200}, kRed);
    Render();
    ExpectNear(At(50, 30), kRedPixel, "on the upright bar");
    ExpectNear(At(50, 70), kRedPixel, "on the upright bar");
    ExpectNear(At(50, 10), background, "beyond its scaled length");
    ExpectNear(At(20, 50), background, "where it lay before turning");
}

TEST_F(DrawTest, ButtonTintsItsGraphicWithoutChangingItsColour) {
    const Rgb background = Background();
    Image* image = ui_core_test::MakeFullImage(canvas, "button", Color::White());
    auto* button = image->gameObject->AddComponent<Button>();
    testing_support::TouchDriver touch(host);
    const Vector2 center = ui_core_test::WorldCenter(image);

    // The touch is set up before Render, whose step lets the button react and draws the new tint
    // in one go.
    touch.Down(center);
    Render();
    // The red channel stands for all three, so this expects a grey tint. Over a white image the
    // tint is the drawn colour itself.
    const int pressed = static_cast<int>(std::lround(button->pressedColor.r * 255));
    ExpectNear(At(50, 50), {pressed, pressed, pressed}, "pressed");
    EXPECT_EQ(image->color, Color::White());

    touch.Up(center);
    Render();
    ExpectNear(At(50, 50), kWhitePixel, "released");

    button->interactable = false;
    Render();
    const int disabled = static_cast<int>(std::lround(button->disabledColor.r * 255));
    // The disabled tint may be translucent, so the expected pixel mixes it with the background by
    // its own alpha.
    ExpectNear(At(50, 50), Blend(background, {disabled, disabled, disabled}, button->disabledColor.a), "disabled");
    EXPECT_EQ(image->color, Color::White());
}

TEST_F(DrawTest, TextDrawsItsLinesWhereTheAlignmentPutsThem) {
    GameObject* box = GameObject::Create("box", canvas);
    box->transform->Stretch();
    Text* text = box->AddComponent<Text>();
    text->text = "MMMM";
    // About 21 pixels high, so the line fits within one third of the image.
    text->fontSize = 400;
    text->color = kRed;

    // Counts reddish pixels in each third of the image, top to bottom.
    auto thirds = [this]() {
        std::vector<int> counts(3, 0);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const Rgb p = At(x, y);
                // Demanding strong red with little green leaves out faint glyph edges. Rows 0 to
                // 33 count as the first third, 34 to 66 as the second and the rest as the last.
                if (p.r > 128 && p.g < 80) ++counts[std::min(2, y * 3 / kSize)];
            }
        }
        return counts;
    };
    struct Case {
        TextAnchor alignment;
        int third;
    };
    for (const Case c : {Case{TextAnchor::UpperCenter, 0}, Case{TextAnchor::MiddleCenter, 1}, Case{TextAnchor::LowerLeft, 2}}) {
        text->alignment = c.alignment;
        Render();
        const std::vector<int> counts = thirds();
        for (int i = 0; i < 3; ++i) {
            if (i == c.third) {
                EXPECT_GT(counts[i], 50) << "third " << i;
            } else {
                // A quarter rather than zero, so a few pixels reaching over a boundary do not fail
                // the test.
                EXPECT_LT(counts[i], counts[c.third] / 4) << "third " << i;
            }
        }
    }
}

}  // namespace
