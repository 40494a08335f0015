// A run in a window, on SDL's dummy video driver: the screen the game lays out for, and how the
// window shows it, before and after the window is resized; Screen::Changed tells the layout only
// when the screen itself changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Each test makes its own TestHost as a local, so the engine is gone before TearDown gives up the
// driver hints.
class DeviceWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these hints when its video and audio start, so they have to be set before a
        // host is made. The dummy drivers need neither a display nor a sound device.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    // With no device the window itself is the screen; with one, the screen keeps the device's
    // size. Headless is turned off because these tests need a window to resize.
    static EngineConfig Windowed(std::optional<DeviceProfile> device) {
        EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.headless = false;
        config.width = 1080;
        config.height = 1920;
        config.device = std::move(device);
        return config;
    }
    // The engine's window: the only one there is.
    static SDL_Window* TheWindow() {
        // SDL counts window ids up from 1 and does not start again for each window, so after an
        // earlier test the id can be higher than 1. The search gives up at 64.
        for (Uint32 id = 1; id < 64; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
        }
        return nullptr;
    }
    // The window shows the whole screen, in its own aspect, inside the window.
    static void ExpectWholeScreenFitted(const Renderer& renderer) {
        const WindowFit& fit = Screen::window;
        const Rect drawn = fit.Drawn();
        EXPECT_EQ(drawn, renderer.Fit().Drawn()) << "touches map through the rectangle the picture is drawn in";
        EXPECT_GE(drawn.x, 0.0f);
        EXPECT_GE(drawn.y, 0.0f);
        EXPECT_LE(drawn.x + drawn.width, static_cast<float>(fit.WindowWidth()));
        EXPECT_LE(drawn.y + drawn.height, static_cast<float>(fit.WindowHeight()));
        // A fit that keeps the aspect leaves bars on one axis at most, so one of the offsets has
        // to be 0.
        EXPECT_TRUE(drawn.x == 0.0f || drawn.y == 0.0f) << "it fills the window one way";
        const float aspect = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
        // Allows the drawn width to be about two pixels off through rounding: at a drawn height of
        // 500 the aspect may differ by 0.004.
        EXPECT_NEAR(drawn.width / drawn.height, aspect, 2.0f / drawn.height);
    }
};

TEST_F(DeviceWindowTest, ADeviceWindowShowsTheDevicesWholeScreenScaledAndKeepsItWhenResized) {
    const DeviceProfile device = *DeviceProfile::Find("phone-notch");
    testing_support::TestHost host(Windowed(device));
    const Renderer* renderer = host.GetEngine().GetRenderer();
    ASSERT_NE(renderer, nullptr);
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr);
    int changes = 0;
    const uint64_t listener = Screen::Changed().Add([&changes] { ++changes; });

    // The dummy display is smaller than the device: the window shrinks, the screen does not.
    EXPECT_LT(Screen::window.WindowHeight(), device.height);
    EXPECT_EQ(Screen::width, device.width);
    EXPECT_EQ(Screen::height, device.height);
    EXPECT_EQ(renderer->Width(), device.width) << "the picture is drawn at the device's pixels";
    EXPECT_EQ(renderer->Height(), device.height);
    ExpectWholeScreenFitted(*renderer);
    // A frame at the unchanged size, run with the listener attached, must not count as a change
    // either.
    host.Step();

    // A landscape window: bars left and right, the device's safe area and cutouts kept.
    SDL_SetWindowSize(window, 600, 500);
    // The new window size is taken up during a Step. At 600x500 the window is wider in shape than
    // the portrait device, so the height sets the scale: all 500 pixels are used and the spare
    // width becomes bars.
    host.Step();
    EXPECT_EQ(Screen::window.WindowWidth(), 600);
    EXPECT_EQ(Screen::window.WindowHeight(), 500);
    EXPECT_EQ(Screen::width, device.width);
    EXPECT_EQ(Screen::height, device.height);
    EXPECT_EQ(Screen::safeArea, device.safeArea);
    EXPECT_EQ(Screen::cutouts.size(), device.cutouts.size());
    EXPECT_EQ(renderer->Width(), device.width);
    EXPECT_GT(Screen::window.Drawn().x, 0.0f);
    EXPECT_EQ(Screen::window.Drawn().height, 500.0f);
    ExpectWholeScreenFitted(*renderer);
    EXPECT_EQ(changes, 0) << "the screen stays the device's: nothing lays itself out again";
    // The listener refers to the local counter, which is destroyed before the host, so it must not
    // stay registered past this point.
    Screen::Changed().Remove(listener);
}

TEST_F(DeviceWindowTest, AWindowWithoutADeviceIsTheScreenAndFollowsItsSize) {
    testing_support::TestHost host(Windowed(std::nullopt));
    const Renderer* renderer = host.GetEngine().GetRenderer();
    ASSERT_NE(renderer, nullptr);
    SDL_Window* window = TheWindow();
    ASSERT_NE(window, nullptr);
    // Run before and after the resize. The drawn rectangle starts at 0,0 and covers the window, so
    // there are no bars without a device.
    const auto expectScreenIsWindow = [renderer] {
        EXPECT_EQ(Screen::width, Screen::window.WindowWidth());
        EXPECT_EQ(Screen::height, Screen::window.WindowHeight());
        EXPECT_EQ(renderer->Width(), Screen::width);
        EXPECT_EQ(Screen::window.Drawn(), (Rect{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}));
    };
    expectScreenIsWindow();
    std::vector<Vector2> seen;
    // Reads the canvas size inside the callback, so the stored value shows whether the new size
    // was already in place when listeners were told.
    const uint64_t listener = Screen::Changed().Add([&seen] { seen.push_back(Canvas::CurrentSize()); });
    SDL_SetWindowSize(window, 600, 500);
    host.Step();
    EXPECT_EQ(Screen::width, 600);
    EXPECT_EQ(Screen::height, 500);
    expectScreenIsWindow();
    ASSERT_EQ(seen.size(), 1u) << "raised once for the new size";
    // The expected width takes a canvas height of 1920 and the new aspect: 1920 * 600 / 500 =
    // 2304. A listener told too early would have stored the width for the old shape.
    EXPECT_NEAR(seen[0].x, 1920.0f * 600.0f / 500.0f, 0.01f) << "with the new size in place";
    host.Step(3);
    EXPECT_EQ(seen.size(), 1u) << "not again while the size stays";
    Screen::Changed().Remove(listener);
}

}  // namespace
