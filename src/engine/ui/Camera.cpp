/*
 * Converts between screen pixels and world units around the screen centre, which is the world
 * origin; z passes through unchanged.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Screen.h"

namespace engine {
namespace {
Vector2 ScreenCenter() { return {static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f}; }
}  // namespace

Camera& Camera::Main() {
    static Camera camera;
    return camera;
}

// The screen's height spans twice orthographicSize: 1920 pixels at size 5 give 192 pixels per
// unit.
float Camera::PixelsPerWorldUnit() const { return static_cast<float>(Screen::height) / (2.0f * orthographicSize); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 world = (screen.XY() - ScreenCenter()) / PixelsPerWorldUnit();
    return {world.x, world.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = ScreenCenter() + world.XY() * PixelsPerWorldUnit();
    return {screen.x, screen.y, world.z};
}

}  // namespace engine
