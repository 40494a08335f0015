/*
 * Flies a coin along a curve: Move fixes the three curve points and Update steps along them until
 * the coin lands.
 */
#include "game/hints/GoldMoveEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/hints/CurveMove.h"

engine::RectTransform* GoldMoveEffect::GetRect() {
    if (!rect) rect = transform;
    return rect.Get();
}

void GoldMoveEffect::Move(engine::Vector3 target, int valueGold) {
    p0 = GetRect()->GetPosition();
    p2 = target;
    p1 = {target.x, p0.y * 1.03f, 0.0f};
    value = valueGold;
    elapsedTime = 0.0f;
    isUpdate = true;
}

void GoldMoveEffect::Update() {
    if (!isUpdate) return;
    // Runs at twice game time: 0.25 s into the flight the curve parameter is 0.5.
    elapsedTime += 2.0f * engine::Time::deltaTime;
    if (elapsedTime < 1.0f) {
        GetRect()->SetPosition(CurveMove::BezierPoint(p0, p1, p2, elapsedTime));
        return;
    }
    GetRect()->SetPosition(p2);
    isUpdate = false;
    // Deactivated before the report, so listeners already find the coin free for reuse.
    gameObject->SetActive(false);
    updateGold.Invoke(value);
}
