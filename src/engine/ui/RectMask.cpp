/*
 * Takes the smallest and largest coordinates of the four world corners, so a rotated rectangle
 * still yields an upright box for clipping and touch tests.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Rect RectMask::WorldBounds() const {
    Vector2 corners[4];
    transform->GetWorldCorners(corners);
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
