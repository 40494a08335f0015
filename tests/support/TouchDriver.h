#pragma once
#include "engine/core/Vector2.h"

namespace testing_support {

class TestHost;

// Touches at world positions, through the same input queue as the device; each call steps one
// frame after injecting so the event system has dispatched it when the call returns.
class TouchDriver {
public:
    explicit TouchDriver(TestHost& host) : host_(host) {}

    void Down(engine::Vector2 world);
    void Move(engine::Vector2 world);
    void Up(engine::Vector2 world);
    // Down and up at one point.
    void Tap(engine::Vector2 world);
    // Down at from, steps moves along the line, up at to.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10);

    static engine::Vector2 ToScreen(engine::Vector2 world);

private:
    TestHost& host_;
};

}  // namespace testing_support
