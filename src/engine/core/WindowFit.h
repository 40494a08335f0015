#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// How a window shows a screen of another size: scaled uniformly to the largest size that fits,
// centred, with bars along the sides the aspects leave free. Window positions are the window's
// pixels, origin top-left, y down, as its events give them; screen points have the origin
// bottom-left, y up.
class WindowFit {
public:
    // A 1080 x 1920 window showing a screen of the same size.
    WindowFit() = default;
    WindowFit(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    // Where the screen lands, in whole window pixels.
    const Rect& Drawn() const { return drawn_; }
    // The screen point under a window position; beyond the screen's edges over a bar.
    Vector2 ToScreen(Vector2 window) const;

private:
    int windowWidth_ = 1080;
    int windowHeight_ = 1920;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    Rect drawn_{0.0f, 0.0f, 1080.0f, 1920.0f};
};

}  // namespace engine
