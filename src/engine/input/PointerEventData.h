#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// One pointer event. Screen positions are pixels with the origin at the bottom-left.
struct PointerEventData {
    Vector2 position;        // screen
    Vector2 delta;           // screen, since the last event
    Vector2 pressPosition;   // screen, where the press began
    Vector2 worldPosition;   // position through the main camera
    bool dragging = false;
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool eligibleForClick = false;
};

}  // namespace engine
