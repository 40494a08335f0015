#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Where children sit inside a group's rectangle when they do not fill it.
enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Insets of a group's rectangle, in the group's local units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object one after another along an axis, inside the
// object's rectangle less the padding. The layout system calls Arrange, parents before children.
class LayoutGroup : public Component {
public:
    float spacing = 0.0f;
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    // Along the main axis a controlled child takes its preferred size; across it, the inner size.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    // Positions (and sizes, where controlled) the children now.
    virtual void Arrange();
    // Padding plus the children's sizes (and the spacing between them) along the main axis;
    // padding plus the largest child across it.
    virtual Vector2 GetPreferredSize() const;

    // What a layout asks of an object: its active group's preferred size, its text's, or else its
    // current size.
    static Vector2 PreferredSizeOf(const GameObject& object);

protected:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    explicit LayoutGroup(Axis axis) : axis_(axis) {}

    // The active children, in arrangement order.
    std::vector<GameObject*> ArrangedChildren() const;

private:
    bool ControlsAxis(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    // The size the group gives a child before cross-axis stretching.
    Vector2 ChildSize(const GameObject& child) const;

    Axis axis_;
};

}  // namespace engine
