/*
 * Fixes the curve's three points when a flight starts, then moves along them by scaled frame time,
 * so a target that moves later is not followed.
 */
#include "game/hints/CurveMove.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void CurveMove::Move(engine::RectTransform* flyTo, engine::Vector3 position, std::function<void()> action) {
    isUpdate = true;
    p0 = transform->GetPosition();
    p2 = flyTo->GetPosition();
    p1 = {p2.x + engine::Random::Range(1.0f, 3.0f), p0.y * 1.2f, 0.0f};
    target = flyTo;
    triggerFinish = std::move(action);
    transform->SetPosition(position);
    elapsedTime = 0.0f;
}

void CurveMove::Update() {
    if (!isUpdate) return;
    elapsedTime += engine::Time::deltaTime * speed;
    if (elapsedTime < 1.0f) {
        transform->SetPosition(BezierPoint(p0, p1, p2, elapsedTime));
        return;
    }
    transform->SetPosition(p2);
    // Cleared before the callback, so a Move() made inside it keeps its own true.
    isUpdate = false;
    // The callback may start the next flight.
    if (triggerFinish) {
        // Runs a copy, because a nested Move() replaces triggerFinish while the function is still
        // executing.
        const std::function<void()> finish = triggerFinish;
        finish();
    }
}

engine::Vector3 CurveMove::BezierPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
    const float u = 1.0f - t;
    return a * (u * u) + b * (2.0f * t * u) + c * (t * t);
}
