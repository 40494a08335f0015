#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Clips the drawing of its object's children to its rectangle, and keeps touches outside it
// from reaching them. The clip is the axis-aligned bounds of the rectangle's world corners.
class RectMask final : public Component {
public:
    // The clip in world units.
    Rect WorldBounds() const;
    bool Contains(Vector2 world) const { return WorldBounds().Contains(world); }
};

}  // namespace engine
