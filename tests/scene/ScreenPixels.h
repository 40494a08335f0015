/*
 * Projects two opposite world corners of a UI rectangle, 0 and 2, through the main camera; the
 * first gives the origin and their difference the size, so layout can be compared in pixels.
 */
#pragma once
#include "engine/core/Rect.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Camera.h"

namespace screen_pixels {

// An object's rectangle on the screen, pixels from the bottom-left.
inline engine::Rect ScreenRect(const engine::RectTransform& rect) {
    engine::Vector2 corners[4];
    rect.GetWorldCorners(corners);
    const engine::Camera& camera = engine::Camera::Main();
    const engine::Vector3 low = camera.WorldToScreenPoint({corners[0].x, corners[0].y, 0.0f});
    const engine::Vector3 high = camera.WorldToScreenPoint({corners[2].x, corners[2].y, 0.0f});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace screen_pixels
