// A screen shown in a window of another size: where it lands and where a window pixel points.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/WindowFit.h"

using namespace engine;

namespace {

// Window y grows downwards and screen y upwards, so the window's top left corner pairs with the
// screen's full height.
struct Probe {
    Vector2 window;
    Vector2 screen;
};

struct Case {
    const char* name;
    int windowWidth, windowHeight, screenWidth, screenHeight;
    Rect drawn;
    std::vector<Probe> probes;
};

TEST(WindowFitTest, TheScreenIsScaledToFitCentredAndWindowPixelsMapThroughTheSameScaleAndOffset) {
    // The scale is the smaller of the two size ratios. For a 1000 by 960 window it is
    // min(1000/1080, 960/1920) = 0.5, which draws 540 by 960 and leaves bars of (1000 - 540) / 2 =
    // 230. Points on a bar are not clamped: x 100 maps to (100 - 230) / 0.5 = -260.
    const Case cases[] = {
        {"equal aspect", 540, 960, 1080, 1920, {0, 0, 540, 960},
         {{{0, 0}, {0, 1920}}, {{270, 480}, {540, 960}}, {{540, 960}, {1080, 0}}, {{135, 720}, {270, 480}}}},
        {"wider window: bars left and right", 1000, 960, 1080, 1920, {230, 0, 540, 960},
         {{{230, 0}, {0, 1920}}, {{500, 480}, {540, 960}}, {{770, 960}, {1080, 0}}, {{100, 480}, {-260, 960}}}},
        {"taller window: bars above and below", 540, 1200, 1080, 1920, {0, 120, 540, 960},
         {{{0, 120}, {0, 1920}}, {{270, 600}, {540, 960}}, {{540, 1080}, {1080, 0}}, {{270, 60}, {540, 2040}}}},
        {"the screen 1:1", 1080, 2340, 1080, 2340, {0, 0, 1080, 2340}, {{{10, 20}, {10, 2320}}}},
        {"a larger window scales up", 2160, 3840, 1080, 1920, {0, 0, 2160, 3840}, {{{1080, 1920}, {540, 960}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowFit fit(c.windowWidth, c.windowHeight, c.screenWidth, c.screenHeight);
        EXPECT_EQ(fit.WindowWidth(), c.windowWidth);
        EXPECT_EQ(fit.WindowHeight(), c.windowHeight);
        EXPECT_EQ(fit.Drawn(), c.drawn);
        for (const Probe& probe : c.probes) {
            const Vector2 screen = fit.ToScreen(probe.window);
            EXPECT_NEAR(screen.x, probe.screen.x, 1e-3f) << "window " << probe.window.x << "," << probe.window.y;
            EXPECT_NEAR(screen.y, probe.screen.y, 1e-3f) << "window " << probe.window.x << "," << probe.window.y;
        }
    }
}

// A window made for a device keeps whole pixels: the odd pixel left over goes to the far bar.
TEST(WindowFitTest, ADeviceWindowOfRoundedSizeShowsTheWholeScreenInsideIt) {
    // The width decides the scale, 797/1080, and 2340 times that is 1726.83, rounded to 1727. The
    // one spare pixel is not halved, so y stays 0.
    const WindowFit fit(797, 1728, 1080, 2340);
    const Rect drawn = fit.Drawn();
    EXPECT_EQ(drawn.width, 797.0f);
    EXPECT_EQ(drawn.height, 1727.0f);
    EXPECT_EQ(drawn.x, 0.0f);
    EXPECT_EQ(drawn.y, 0.0f);
    // The rounded height must be used for mapping too. With the width's scale, 1727 would map to
    // about 2340.23 and miss the screen's edge by more than the tolerance.
    const Vector2 bottomRight = fit.ToScreen({drawn.width, drawn.height});
    EXPECT_NEAR(bottomRight.x, 1080.0f, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 0.0f, 1e-3f);
}

}  // namespace
