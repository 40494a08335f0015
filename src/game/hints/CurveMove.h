#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

// Flies its object along a quadratic Bezier curve to where a target stood when the flight began.
// The object stays active on arrival; the finish callback decides what becomes of it.
class CurveMove : public engine::Component {
public:
    float speed = 1.0f;        // flights per second
    float elapsedTime = 0.0f;  // progress, 0 to 1
    bool isUpdate = false;     // flying
    engine::Vector3 p0;        // start, world space
    engine::Vector3 p1;        // control point
    engine::Vector3 p2;        // end
    engine::Ref<engine::RectTransform> target;
    std::function<void()> triggerFinish;

    engine::RectTransform* GetTarget() const { return target.Get(); }

    // Starts a flight from the object's current world position to target's, bulging 1 to 3 world
    // units to the right of it, then puts the object at position.
    void Move(engine::RectTransform* flyTo, engine::Vector3 position, std::function<void()> action);

    void Update() override;

    // The point at t of the quadratic Bezier curve a-b-c.
    static engine::Vector3 BezierPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
};
