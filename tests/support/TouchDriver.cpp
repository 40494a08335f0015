/*
 * Turns world positions into screen points through the main camera, injects them as pointer events
 * and steps the host once per event.
 */
#include "support/TouchDriver.h"

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "support/TestHost.h"

namespace testing_support {

engine::Vector2 TouchDriver::ToScreen(engine::Vector2 world) {
    return engine::Camera::Main().WorldToScreenPoint(world).XY();
}

void TouchDriver::Down(engine::Vector2 world) {
    engine::Input::InjectPointerDown(ToScreen(world));
    host_.Step();
}

void TouchDriver::Move(engine::Vector2 world) {
    engine::Input::InjectPointerMove(ToScreen(world));
    host_.Step();
}

void TouchDriver::Up(engine::Vector2 world) {
    engine::Input::InjectPointerUp(ToScreen(world));
    host_.Step();
}

void TouchDriver::Tap(engine::Vector2 world) {
    Down(world);
    Up(world);
}

void TouchDriver::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    Down(from);
    // Starts at 1 because Down has already touched from; the last move has a fraction of exactly 1
    // and lands on to. Ten steps move by tenths and take 12 frames with the press and release.
    for (int i = 1; i <= steps; ++i) Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Up(to);
}

}  // namespace testing_support
