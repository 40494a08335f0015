#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// Delivers the queued pointer events to the topmost raycast target under the pointer.
class EventSystem {
public:
    static void Process();
    // Forgets the press in progress.
    static void Reset();
    // The object of the topmost graphic a touch at this world point hits, or null: drawn last,
    // a raycast target, active and enabled, not under a canvas group that lets touches through,
    // inside every mask above it.
    static GameObject* Raycast(Vector2 world);
    // Raised on every press with the object it hit (null for none), before the press is delivered:
    // for what closes on a touch elsewhere without taking that touch.
    static Event<GameObject*>& Pressed();
};

}  // namespace engine
