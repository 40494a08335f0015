/*
 * Scrolls a content rectangle by drag, by coasting after release or by a requested position. Each
 * of these goes through MoveContent, which applies a step and then clamps the result against the
 * viewport, and is followed by NotifyIfMoved, which raises the change event. The drag handlers
 * move the content directly, while LateUpdate measures the speed of that movement and uses it once
 * dragging_ is false. Speeds are kept in canvas units and turned into the content parent's units
 * by LocalPerCanvasUnit just before a move.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Offsets this small are float noise, not a position outside the bounds.
constexpr float kEpsilon = 1e-3f;
// Coasting below this speed (canvas units per second) stops.
constexpr float kRestSpeed = 1.0f;

// All four corners are transformed because a rotation can make any of them the extreme one.
Rect BoundsOf(const Rect& rect, const Affine& toSpace) {
    const Vector2 corners[4] = {toSpace.Apply(rect.Min()), toSpace.Apply({rect.x, rect.y + rect.height}),
                                toSpace.Apply(rect.Max()), toSpace.Apply({rect.x + rect.width, rect.y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far the content must move to come back inside its bounds along one axis. startIsMin: the
// start edge is the low coordinate (left); otherwise the high one (top).
float ClampOffset(float contentMin, float contentSize, float viewMin, float viewSize, bool startIsMin) {
    const float contentMax = contentMin + contentSize;
    const float viewMax = viewMin + viewSize;
    // A content that fits is pinned to its start edge: a vertical content at 10 … 40 in a view of
    // 0 … 100 gets 100 - 40 = 60.
    if (contentSize <= viewSize) return startIsMin ? viewMin - contentMin : viewMax - contentMax;
    // The content is larger than the view here, so at most one edge can have come inside. A
    // content starting at 70 in a view starting at 50 gets -20.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}

}  // namespace

// Fails only without a content. MoveContent ignores the result, so its callers check the content
// first.
bool ScrollRect::GetBounds(Bounds& bounds) const {
    const RectTransform* target = content.Get();
    if (target == nullptr) return false;
    const RectTransform* view = viewport ? viewport.Get() : transform;
    const GameObject* parent = target->gameObject->Parent();
    // A content without a parent lives in world space, for which the identity is right.
    const Affine worldToSpace = parent != nullptr ? parent->transform->WorldToLocal() : Affine{};
    bounds.content = BoundsOf(target->GetRect(), target->LocalMatrix());
    bounds.view = BoundsOf(view->GetRect(), worldToSpace * view->LocalToWorld());
    return true;
}

Vector2 ScrollRect::LocalPerCanvasUnit() const {
    const GameObject* parent = content ? content->gameObject->Parent() : nullptr;
    const Vector2 scale = parent != nullptr ? parent->transform->GetLossyScale() : Vector2{1.0f, 1.0f};
    // A parent scaled up twice needs half as many local units for the same distance. The fallback
    // of 1 for a scale of zero or less keeps LateUpdate's division by the result valid.
    const auto per = [](float worldPerLocal) {
        return worldPerLocal > 0.0f ? Canvas::kWorldUnitsPerCanvasUnit / worldPerLocal : 1.0f;
    };
    return {per(scale.x), per(scale.y)};
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {0.0f, 1.0f};
    const float hiddenX = b.content.width - b.view.width;
    const float hiddenY = b.content.height - b.view.height;
    // Content 300 wide in a view of 100 hides 200; with its left edge 50 before the view's, x is
    // 50 / 200 = 0.25. With nothing hidden the answer is the start, (0, 1).
    return {hiddenX > kEpsilon ? (b.view.x - b.content.x) / hiddenX : 0.0f,
            hiddenY > kEpsilon ? (b.view.y - b.content.y) / hiddenY : 1.0f};
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Bounds b;
    if (!GetBounds(b)) return;
    const float hidden = b.content.height - b.view.height;
    if (hidden <= kEpsilon) return;
    // The inverse of the y formula above: 1 puts the content's top at the view's top, 0 its bottom
    // at the view's bottom.
    const float targetMin = b.view.y - std::clamp(value, 0.0f, 1.0f) * hidden;
    MoveContent({0.0f, targetMin - b.content.y});
    NotifyIfMoved();
}

ScrollRect::Clamped ScrollRect::MoveContent(Vector2 delta) {
    RectTransform& target = *content;
    target.anchoredPosition += delta;
    // Read after the step, since the offsets must correct the new position.
    Bounds b;
    GetBounds(b);
    Vector2 offset;
    if (horizontal) offset.x = ClampOffset(b.content.x, b.content.width, b.view.x, b.view.width, true);
    if (vertical) offset.y = ClampOffset(b.content.y, b.content.height, b.view.y, b.view.height, false);
    target.anchoredPosition += offset;
    return {std::fabs(offset.x) > kEpsilon, std::fabs(offset.y) > kEpsilon};
}

void ScrollRect::NotifyIfMoved() {
    const Vector2 now = GetNormalizedPosition();
    const bool changed = reported_.has_value() && *reported_ != now;
    // Stored before the listeners run, so that one that scrolls again is compared with the current
    // position. The first call only records a baseline and raises nothing.
    reported_ = now;
    if (changed) onValueChanged.Invoke(now);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (!IsActiveAndEnabled() || !content) return;
    if (!reported_) reported_ = GetNormalizedPosition();
    dragging_ = true;
    velocity = {};
    previousPosition_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    Vector2 delta = event.delta * Canvas::CanvasUnitsPerPixel();
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    MoveContent(delta.Scale(LocalPerCanvasUnit()));
    NotifyIfMoved();
}

// The velocity gathered so far stays, for the next LateUpdate to coast with.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!reported_) reported_ = GetNormalizedPosition();
    const float dt = Time::unscaledDeltaTime;
    const Vector2 perCanvas = LocalPerCanvasUnit();
    Vector2 delta;
    if (dragging_) {
        // Smoothed speed of the finger-driven movement, for the coast after release.
        if (dt > 0.0f) {
            // Measured after clamping, so a finger pushing against an edge builds up no speed.
            const Vector2 moved = content->anchoredPosition - previousPosition_;
            const Vector2 frameVelocity{moved.x / perCanvas.x / dt, moved.y / perCanvas.y / dt};
            // A frame of 0.02 s moves the average a fifth of the way; the cap stops a frame longer
            // than 0.1 s from overshooting.
            velocity = Vector2::Lerp(velocity, frameVelocity, std::min(1.0f, dt * 10.0f));
        }
    } else if (inertia) {
        // The power makes the decay independent of the frame rate: two steps of 0.5 s slow it as
        // much as one of 1 s.
        velocity *= std::pow(decelerationRate, dt);
        if (!horizontal || std::fabs(velocity.x) < kRestSpeed) velocity.x = 0.0f;
        if (!vertical || std::fabs(velocity.y) < kRestSpeed) velocity.y = 0.0f;
        delta = velocity.Scale(perCanvas) * dt;
    } else {
        velocity = {};
    }
    // Also pulls back a content whose size changed since the last frame.
    const Clamped clamped = MoveContent(delta);
    if (!dragging_) {
        // Reaching an edge ends the coasting on that axis only.
        if (clamped.x) velocity.x = 0.0f;
        if (clamped.y) velocity.y = 0.0f;
    }
    previousPosition_ = content->anchoredPosition;
    NotifyIfMoved();
}

// A drag cut short here must not go on, nor coast, when the component is enabled again.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

}  // namespace engine
