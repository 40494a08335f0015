/*
 * Turns SDL mouse, touch and key events, and injected ones, into a single queue of pointer events
 * in screen points plus a back-key flag that lasts one frame. All of it lives in one shared state.
 * BeginFrame has to run before the frame's SDL events are handled, because it overwrites the flag
 * they set. TakePointerEvents then empties the queue, and DispatchBackKey offers the back press to
 * the newest taker.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <cstdint>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/WindowFit.h"
#include "engine/input/EventSystem.h"

namespace engine {
namespace {

struct State {
    std::vector<PointerEvent> queue;
    bool backKeyDown = false;      // this frame
    bool backKeyInjected = false;  // for the next frame
    // The owner pointer is only an identity to compare with; it is not dereferenced here.
    std::vector<std::pair<const void*, std::function<void()>>> backKeyTakers;  // newest last
    bool multiTouch = false;
    bool mouseDown = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;  // the finger that is the pointer while fingerDown
};

State& S() {
    static State state;
    return state;
}

void Queue(PointerEvent::Type type, Vector2 screen) { S().queue.push_back({type, screen}); }

// SDL window coordinates (origin top-left) to a screen point, through the way the window shows
// the screen; the window's pixels may be denser than its coordinates on high-density displays.
Vector2 MouseToScreen(uint32_t windowId, int x, int y) {
    const WindowFit& fit = Screen::window;
    // Stays 1:1 when the window is unknown or reports no size, which also avoids a division by
    // zero.
    Vector2 density{1.0f, 1.0f};
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            // With 2160 window pixels over 1080 coordinates the density is 2, so x = 300 becomes
            // pixel 600.
            density = {static_cast<float>(fit.WindowWidth()) / static_cast<float>(w), static_cast<float>(fit.WindowHeight()) / static_cast<float>(h)};
        }
    }
    return fit.ToScreen({static_cast<float>(x) * density.x, static_cast<float>(y) * density.y});
}

// A finger's position is a fraction of the window's size.
Vector2 FingerToScreen(const SDL_TouchFingerEvent& finger) {
    const WindowFit& fit = Screen::window;
    return fit.ToScreen({finger.x * static_cast<float>(fit.WindowWidth()), finger.y * static_cast<float>(fit.WindowHeight())});
}

// SDL can also report a touch as mouse events under SDL_TOUCH_MOUSEID. Those are skipped so that
// one touch is not queued twice. Moves and releases count only after a left press seen here, so
// hovering queues nothing.
void HandleMouse(const SDL_Event& event) {
    State& s = S();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            s.mouseDown = true;
            Queue(PointerEvent::Type::Down, MouseToScreen(event.button.windowID, event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !s.mouseDown) return;
            Queue(PointerEvent::Type::Move, MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !s.mouseDown) return;
            s.mouseDown = false;
            Queue(PointerEvent::Type::Up, MouseToScreen(event.button.windowID, event.button.x, event.button.y));
            return;
        default:
            return;
    }
}

void HandleFinger(const SDL_Event& event) {
    State& s = S();
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // With multi-touch off only the first finger down is the pointer; the others are ignored.
    const bool isPointer = s.multiTouch || (s.fingerDown && finger.fingerId == s.finger);
    switch (event.type) {
        case SDL_FINGERDOWN:
            if (!s.multiTouch && s.fingerDown) return;
            s.fingerDown = true;
            s.finger = finger.fingerId;
            Queue(PointerEvent::Type::Down, FingerToScreen(finger));
            return;
        case SDL_FINGERMOTION:
            if (isPointer) Queue(PointerEvent::Type::Move, FingerToScreen(finger));
            return;
        case SDL_FINGERUP:
            // The release of an ignored finger must not end the press of the finger that is the
            // pointer.
            if (!isPointer) return;
            s.fingerDown = false;
            Queue(PointerEvent::Type::Up, FingerToScreen(finger));
            return;
        default:
            return;
    }
}

}  // namespace

void Input::Reset() {
    // Drops the back-key takers and the multi-touch setting too, not just the queued events.
    S() = State{};
    // The press in progress belongs to the events dropped here.
    EventSystem::Reset();
}

void Input::BeginFrame() {
    State& s = S();
    // An injected back key becomes this frame's press, and the exchange clears it so that it lasts
    // one frame. Without an injection this ends the previous frame's press.
    s.backKeyDown = std::exchange(s.backKeyInjected, false);
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            return;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key down counts as one press.
            if (event.key.repeat == 0 &&
                (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
                S().backKeyDown = true;
            }
            return;
        default:
            return;
    }
}

bool Input::GetBackKeyDown() { return S().backKeyDown; }

void Input::SetBackKeyTaker(const void* owner, std::function<void()> take) {
    // Keeps at most one taker per owner; setting it again also moves that owner to the newest
    // place.
    RemoveBackKeyTaker(owner);
    S().backKeyTakers.emplace_back(owner, std::move(take));
}

void Input::RemoveBackKeyTaker(const void* owner) {
    std::erase_if(S().backKeyTakers, [owner](const auto& taker) { return taker.first == owner; });
}

void Input::DispatchBackKey() {
    State& s = S();
    // With no taker the flag stays set, so GetBackKeyDown still reports the press.
    if (!s.backKeyDown || s.backKeyTakers.empty()) return;
    // Cleared before the call, so the taken press is not seen again through GetBackKeyDown or a
    // second dispatch.
    s.backKeyDown = false;
    // The taker may remove itself.
    const std::function<void()> take = s.backKeyTakers.back().second;
    if (take) take();
}

// Injected positions are already screen points, so they skip the window mapping and the mouse and
// finger tracking.
void Input::InjectPointerDown(Vector2 screen) { Queue(PointerEvent::Type::Down, screen); }
void Input::InjectPointerMove(Vector2 screen) { Queue(PointerEvent::Type::Move, screen); }
void Input::InjectPointerUp(Vector2 screen) { Queue(PointerEvent::Type::Up, screen); }
void Input::InjectBackKey() { S().backKeyInjected = true; }

void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::IsMultiTouchEnabled() { return S().multiTouch; }

// Leaves an empty queue behind, so events queued while the caller works through this batch wait
// for the next call.
std::vector<PointerEvent> Input::TakePointerEvents() { return std::exchange(S().queue, {}); }

}  // namespace engine
