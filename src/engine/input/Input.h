#pragma once
#include <functional>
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
    // The back key (Escape, Android back) went down this frame, and no taker took it.
    static bool GetBackKeyDown();
    // While any is set, the back key goes to the newest taker and not to the app, as it goes to a
    // system window over the app (an advert, the store's dialog, the rating sheet). Setting again
    // for the same owner moves it to the top.
    static void SetBackKeyTaker(const void* owner, std::function<void()> take);
    static void RemoveBackKeyTaker(const void* owner);
    // Hands this frame's back key to the newest taker; called once the frame's events are in.
    static void DispatchBackKey();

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
