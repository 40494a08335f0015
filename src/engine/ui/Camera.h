#pragma once
#include "engine/core/Vector2.h"

namespace engine {

// The main camera: orthographic, centred on the world origin, orthographicSize world units from
// the centre of the screen to its top edge. Screen points are pixels with the origin at the
// bottom-left.
class Camera {
public:
    static Camera& Main();

    float orthographicSize = 5.0f;

    float PixelsPerWorldUnit() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
