#pragma once
#include "engine/core/Affine.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Position, size and orientation of an object relative to its parent's rectangle.
// The pivot sits at anchoredPosition from the anchor reference point; the size is the anchors'
// span of the parent plus sizeDelta. Local space has its origin at the pivot.
class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 localScale{1.0f, 1.0f};
    float localRotationZ = 0.0f;  // degrees, counter-clockwise

    // Anchors and pivot at one point of the parent (0..1 on each axis), with a fixed size.
    void SetAnchor(Vector2 anchor, Vector2 size);
    // Anchors at the parent's corners: the rectangle follows the parent's size, inset by the margins.
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);

    // The lower-left and upper-right corners relative to their anchors; setting one keeps the other.
    Vector2 GetOffsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
    Vector2 GetOffsetMax() const { return anchoredPosition + sizeDelta.Scale(Vector2{1.0f, 1.0f} - pivot); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    Vector2 GetSize() const;
    void SetSize(Vector2 size);  // keeps the anchors, adjusts sizeDelta
    // The rectangle in local space (relative to the pivot).
    Rect GetRect() const;

    // From local space to the parent's local space.
    Affine LocalMatrix() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    // The pivot's position in world units.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    // The pivot's position in the parent's local space.
    Vector3 GetLocalPosition() const;
    void SetLocalPosition(Vector3 local);
    Vector2 GetLossyScale() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 corners[4]) const;
    // The world position of the rectangle's centre.
    Vector2 GetWorldCenter() const;
    bool ContainsWorldPoint(Vector2 world) const;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;  // in the parent's local space
};

}  // namespace engine
