#pragma once
#include <vector>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

// A queued pointer event; the position is in screen pixels, origin bottom-left.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vector2 position;
};

// The pointer and the back key. SDL mouse and finger events, and events injected by tests, are
// queued here and dispatched by the EventSystem at the start of the frame.
class Input {
public:
    static void Reset();
    // Clears the per-frame key state; called first in every frame.
    static void BeginFrame();
    static void HandleSdlEvent(const SDL_Event& event);
    // The back key (Escape, Android back) went down this frame.
    static bool GetBackKeyDown();

    // Screen positions in pixels, origin bottom-left.
    static void InjectPointerDown(Vector2 screen);
    static void InjectPointerMove(Vector2 screen);
    static void InjectPointerUp(Vector2 screen);
    static void InjectBackKey();
    static void SetMultiTouchEnabled(bool enabled);
    static bool IsMultiTouchEnabled();

    // The pointer events queued since the last call, in arrival order.
    static std::vector<PointerEvent> TakePointerEvents();
};

}  // namespace engine
