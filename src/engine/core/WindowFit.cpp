/*
 * Computes once where a uniformly scaled screen lands inside a window, then maps window positions
 * back through that rectangle to screen points.
 */
#include "engine/core/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowFit::WindowFit(int windowWidth, int windowHeight, int screenWidth, int screenHeight)
    : windowWidth_(std::max(1, windowWidth)),
      windowHeight_(std::max(1, windowHeight)),
      screenWidth_(std::max(1, screenWidth)),
      screenHeight_(std::max(1, screenHeight)) {
    // The tighter axis sets the scale. A 1080 x 1920 screen in a 1920 x 1080 window gets min(1.78,
    // 0.5625), so it is drawn 608 x 1080 with x at 656.
    const double scale = std::min(static_cast<double>(windowWidth_) / screenWidth_, static_cast<double>(windowHeight_) / screenHeight_);
    const int width = std::clamp(static_cast<int>(std::lround(screenWidth_ * scale)), 1, windowWidth_);
    const int height = std::clamp(static_cast<int>(std::lround(screenHeight_ * scale)), 1, windowHeight_);
    drawn_ = {static_cast<float>((windowWidth_ - width) / 2), static_cast<float>((windowHeight_ - height) / 2), static_cast<float>(width),
              static_cast<float>(height)};
}

Vector2 WindowFit::ToScreen(Vector2 window) const {
    const float x = (window.x - drawn_.x) * static_cast<float>(screenWidth_) / drawn_.width;
    const float y = (window.y - drawn_.y) * static_cast<float>(screenHeight_) / drawn_.height;
    // Window y grows downwards and screen y upwards, hence the flip.
    return {x, static_cast<float>(screenHeight_) - y};
}

}  // namespace engine
