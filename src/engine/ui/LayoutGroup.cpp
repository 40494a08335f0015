/*
 * Measures and places children with one code path for both axes: main and cross are indices that
 * At turns into x or y. Measuring recurses through PreferredSizeOf into nested groups when a
 * child's size is controlled, and otherwise reads the child's current size. Arrange measures again
 * rather than caching, so both passes rely on ArrangedChildren and ChildSize giving the same
 * answers.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Position of the children's block inside the free space: 0 at the start edge (left, top),
// 1 at the end edge.
Vector2 AlignmentFraction(ChildAlignment alignment) {
    // Relies on the enum's order, three per row: MiddleRight is 5, so x is 5 % 3 * 0.5 = 1 and y
    // is 5 / 3 * 0.5 = 0.5.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

std::vector<GameObject*> LayoutGroup::ArrangedChildren() const {
    std::vector<GameObject*> children;
    for (const auto& child : gameObject->Children()) {
        if (child->ActiveSelf() && !child->IsDestroyQueued()) children.push_back(child.get());
    }
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    return children;
}

Vector2 LayoutGroup::ChildSize(const GameObject& child) const {
    Vector2 size = child.transform->GetSize();
    if (childControlWidth || childControlHeight) {
        const Vector2 preferred = PreferredSizeOf(child);
        if (childControlWidth) size.x = preferred.x;
        if (childControlHeight) size.y = preferred.y;
    }
    return size;
}

Vector2 LayoutGroup::GetPreferredSize() const {
    const int main = static_cast<int>(axis_);
    const int cross = 1 - main;
    const std::vector<GameObject*> children = ArrangedChildren();
    Vector2 size{padding.left + padding.right, padding.top + padding.bottom};
    float largest = 0.0f;
    for (const GameObject* child : children) {
        const Vector2 childSize = ChildSize(*child);
        At(size, main) += At(childSize, main);
        largest = std::max(largest, At(childSize, cross));
    }
    // The empty check matters: size() - 1 is unsigned and would wrap to a huge count.
    if (!children.empty()) At(size, main) += spacing * static_cast<float>(children.size() - 1);
    At(size, cross) += largest;
    return size;
}

void LayoutGroup::Arrange() {
    const int main = static_cast<int>(axis_);
    const int cross = 1 - main;
    const Rect rect = transform->GetRect();
    // Distances are measured from the left edge on x and from the top edge on y.
    const Vector2 start{padding.left, padding.top};
    const Vector2 inner{rect.width - padding.left - padding.right, rect.height - padding.top - padding.bottom};
    const Vector2 align = AlignmentFraction(childAlignment);

    const std::vector<GameObject*> children = ArrangedChildren();
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float total = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
    for (const GameObject* child : children) {
        Vector2 size = ChildSize(*child);
        // Stretching touches only the cross axis, so the total along the main axis still adds up
        // preferred or current sizes.
        if (ControlsAxis(cross)) At(size, cross) = At(inner, cross);
        total += At(size, main);
        sizes.push_back(size);
    }

    // Inner 300, total 200 and a centred alignment start the block 50 in. When the children
    // overflow, the free space is negative and centred or end-aligned blocks begin before the
    // padding.
    float along = At(start, main) + (At(inner, main) - total) * At(align, main);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i]->transform;
        const Vector2 size = sizes[i];
        Vector2 distance;
        At(distance, main) = along;
        At(distance, cross) = At(start, cross) + (At(inner, cross) - At(size, cross)) * At(align, cross);
        if (childControlWidth || childControlHeight) child.SetSize(size);
        // Converts the distance from the top edge to a bottom-left corner, since local y grows
        // upwards; the pivot then shifts it to the child's position.
        const Vector2 min{rect.x + distance.x, rect.y + rect.height - distance.y - size.y};
        child.SetLocalPosition(min + size.Scale(child.pivot));
        along += At(size, main) + spacing;
    }
}

// An active group wins over a text on the same object; a disabled one is passed over, and the
// object falls back to its text or current size.
Vector2 LayoutGroup::PreferredSizeOf(const GameObject& object) {
    if (const auto* group = object.GetComponent<LayoutGroup>(); group != nullptr && group->IsActiveAndEnabled()) {
        return group->GetPreferredSize();
    }
    if (auto* text = object.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled()) {
        return text->GetPreferredSize();
    }
    return object.transform->GetSize();
}

}  // namespace engine
