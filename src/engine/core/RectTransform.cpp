/*
 * Computes sizes, positions and matrices on each call from the anchors, offsets and pivot, walking
 * up the parent chain. Local space has its origin at the pivot. The size and position setters
 * solve the same equations backwards against the parent's current layout, so a later change to the
 * parent or anchors can move or resize the result.
 */
#include "engine/core/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

void RectTransform::SetAnchor(Vector2 anchor, Vector2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
}

void RectTransform::Stretch(float left, float right, float bottom, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // Place the pivot so the insets hold for any pivot.
    anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // The opposite edge must be read before sizeDelta changes, so that it stays in place: max 100
    // and offset 20 give size 80 and, at pivot 0.5, position 60.
    const Vector2 max = GetOffsetMax();
    sizeDelta = max - offset;
    anchoredPosition = offset + sizeDelta.Scale(pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 min = GetOffsetMin();
    sizeDelta = offset - min;
    anchoredPosition = min + sizeDelta.Scale(pivot);
}

Vector2 RectTransform::ParentSize() const {
    const GameObject* parent = gameObject->Parent();
    // A root sees a parent size of zero, so its anchors add nothing and its size is sizeDelta.
    return parent != nullptr ? parent->transform->GetSize() : Vector2{};
}

Vector2 RectTransform::GetSize() const { return ParentSize().Scale(anchorMax - anchorMin) + sizeDelta; }

void RectTransform::SetSize(Vector2 size) { sizeDelta = size - ParentSize().Scale(anchorMax - anchorMin); }

Rect RectTransform::GetRect() const {
    const Vector2 size = GetSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const GameObject* parent = gameObject->Parent();
    if (parent == nullptr) return {};
    const Rect pr = parent->transform->GetRect();
    // The pivot picks the point between the two anchors: anchors 0 and 1 with pivot 0.25 give
    // 0.25, which is -50 in a parent 200 wide whose own pivot is 0.5.
    const Vector2 ref = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    return pr.Min() + pr.Size().Scale(ref);
}

Affine RectTransform::LocalMatrix() const {
    return Affine::TRS(AnchorReference() + anchoredPosition, localRotationZ, localScale);
}

Affine RectTransform::LocalToWorld() const {
    const GameObject* parent = gameObject->Parent();
    // The parent's matrix stands on the left so that a point passes through the local transform
    // first.
    return parent != nullptr ? parent->transform->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 RectTransform::GetPosition() const { return LocalToWorld().Apply({0, 0}); }

void RectTransform::SetPosition(Vector3 world) {
    const GameObject* parent = gameObject->Parent();
    // Anchors are measured in the parent's space, so the world point is brought there before the
    // anchor reference is subtracted.
    const Vector2 local = parent != nullptr ? parent->transform->WorldToLocal().Apply(world.XY()) : world.XY();
    SetLocalPosition(local);
}

Vector3 RectTransform::GetLocalPosition() const { return AnchorReference() + anchoredPosition; }

void RectTransform::SetLocalPosition(Vector3 local) { anchoredPosition = local.XY() - AnchorReference(); }

Vector2 RectTransform::GetLossyScale() const {
    const Affine m = LocalToWorld();
    return {m.ScaleX(), m.ScaleY()};
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    const Rect r = GetRect();
    const Affine m = LocalToWorld();
    // Runs around the outline from the min corner, going to max y first.
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    corners[3] = m.Apply({r.x + r.width, r.y});
}

Vector2 RectTransform::GetWorldCenter() const { return LocalToWorld().Apply(GetRect().Center()); }

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Affine m = LocalToWorld();
    if (std::fabs(m.Determinant()) < 1e-12f) return false;  // scaled to nothing
    // Testing in local space keeps the answer right for rotated rectangles; the determinant check
    // must come first because a collapsed matrix has no inverse.
    return GetRect().Contains(m.Inverse().Apply(world));
}

}  // namespace engine
