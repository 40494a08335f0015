#pragma once

namespace engine {

// Delivers the queued pointer events to the topmost raycast target under the pointer.
class EventSystem {
public:
    static void Process();
};

}  // namespace engine
