/*
 * Turns queued pointer events into press, drag, release and click calls on scene components. A
 * press finds the topmost object under the pointer and remembers which objects above it handle the
 * press, the drag and the click. Moves and the release then go to those remembered objects,
 * wherever the pointer is by then. All of this lives in one shared pointer state, so there is a
 * single press at a time, and the release clears it.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// Distance the pointer must travel from the press before a drag begins.
constexpr float kDragThresholdCanvasUnits = 10.0f;

// Objects are remembered across frames as weak references, because a handler or a scene change may
// destroy them between press and release.
struct PointerState {
    PointerEventData data;
    bool pressed = false;
    Ref<GameObject> pressClickHandler;  // the click handler above the pressed object
};

PointerState& P() {
    static PointerState state;
    return state;
}

// Keeps the last hit in draw order under object; masks above it clip the search.
void RaycastObject(GameObject& object, Vector2 world, GameObject*& hit) {
    // An inactive or dying object hides its whole subtree from the search.
    if (!object.ActiveSelf() || object.IsDestroyQueued()) return;
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && graphic->IsAlive() && graphic->IsEnabled() && graphic->raycastTarget &&
            graphic->HitTest(world) && CanvasGroup::BlocksRaycasts(object)) {
            // Overwritten rather than returned: children and later siblings are visited afterwards
            // and are drawn on top, so the last match is the topmost.
            hit = &object;
        }
    }
    // Tested after the object's own graphics, so a mask clips its children but not the graphic on
    // its own object.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->IsEnabled() && !mask->Contains(world)) return;
    for (const auto& child : object.Children()) RaycastObject(*child, world, hit);
}

// The nearest object from start upwards with an active component implementing Handler.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* o = start; o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) return o;
        }
    }
    return nullptr;
}

// Calls every active component of the object implementing Handler; a destroyed object gets none.
template <class Handler, class Call>
void Execute(const Ref<GameObject>& target, Call call) {
    GameObject* object = target.Get();
    if (object == nullptr) return;
    // Indexed, with the size read again each round, because a handler may add or remove components
    // while the loop runs.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler != nullptr && component->IsAlive() && component->IsActiveAndEnabled()) call(*handler);
        if (!target) return;  // the handler destroyed its own object
    }
}

void Track(Vector2 screen) {
    PointerEventData& data = P().data;
    // Must come before position is overwritten: going from (10, 10) to (13, 14) gives a delta of
    // (3, 4).
    data.delta = screen - data.position;
    data.position = screen;
    data.worldPosition = Camera::Main().ScreenToWorldPoint(screen).XY();
}

void Down(Vector2 screen) {
    PointerState& p = P();
    // Starts from fresh data so that nothing of an earlier press, such as its dragging flag,
    // carries over.
    p.data = PointerEventData{};
    p.data.position = p.data.pressPosition = screen;
    p.data.worldPosition = Camera::Main().ScreenToWorldPoint(screen).XY();
    p.pressed = true;

    const Ref<GameObject> hitRef = EventSystem::Raycast(p.data.worldPosition);
    EventSystem::Pressed().Invoke(hitRef.Get());
    // Read again through the weak reference, since a listener of Pressed may have destroyed the
    // object.
    GameObject* hit = hitRef.Get();
    GameObject* downHandler = FindHandler<IPointerDownHandler>(hit);
    // Without a press handler the click handler counts as the pressed object, so it can still be
    // released when a drag takes over.
    p.data.pointerPress = downHandler != nullptr ? downHandler : FindHandler<IPointerClickHandler>(hit);
    p.pressClickHandler = FindHandler<IPointerClickHandler>(p.data.pointerPress.Get());
    // Searched from the hit object separately, so a button inside a scrolling list can have the
    // press while the list has the drag.
    p.data.pointerDrag = FindHandler<IDragHandler>(hit);
    p.data.eligibleForClick = true;
    Execute<IPointerDownHandler>(downHandler, [&p](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void Move(Vector2 screen) {
    PointerState& p = P();
    // Moves without a press are dropped, so there is no hover.
    if (!p.pressed) return;
    Track(screen);
    PointerEventData& data = p.data;
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        // The straight distance from the press point, converted from pixels so the threshold feels
        // alike at every resolution: at 0.5 units per pixel, 20 pixels make 10 units and start the
        // drag.
        const float moved = Vector2::Distance(screen, data.pressPosition) * Canvas::CanvasUnitsPerPixel();
        if (moved < kDragThresholdCanvasUnits) return;
        data.dragging = true;
        Execute<IBeginDragHandler>(data.pointerDrag, [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The drag takes the pointer from a different pressed object: it is released, unclicked.
        if (data.pointerDrag != data.pointerPress) {
            data.eligibleForClick = false;
            // Copied and cleared before the call, so the final release finds no pressed object and
            // doesn't send OnPointerUp twice.
            const Ref<GameObject> released = data.pointerPress;
            data.pointerPress = nullptr;
            Execute<IPointerUpHandler>(released, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
    }
    // Also runs for the move that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag.
    Execute<IDragHandler>(data.pointerDrag, [&data](IDragHandler& h) { h.OnDrag(data); });
}

void Up(Vector2 screen) {
    PointerState& p = P();
    if (!p.pressed) return;
    Track(screen);
    PointerEventData& data = p.data;
    GameObject* hit = EventSystem::Raycast(data.worldPosition);

    Execute<IPointerUpHandler>(data.pointerPress, [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag, [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    const Ref<GameObject> clickHandler = FindHandler<IPointerClickHandler>(hit);
    // A click needs press and release to lead to the same click handler; the exact graphic hit may
    // differ, for example a button's label and then its background.
    if (data.eligibleForClick && clickHandler && clickHandler == p.pressClickHandler) {
        Execute<IPointerClickHandler>(clickHandler, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Comes last because the calls above still read the press data.
    EventSystem::Reset();
}

}  // namespace

GameObject* EventSystem::Raycast(Vector2 world) {
    GameObject* hit = nullptr;
    // Canvases are visited from back to front, so a hit on a later one replaces an earlier hit.
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        if (canvas->IsEnabled() && canvas->gameObject->ActiveInHierarchy()) RaycastObject(*canvas->gameObject, world, hit);
    }
    return hit;
}

void EventSystem::Process() {
    // The queue is emptied before delivery, so events a handler injects wait for the next call.
    for (const PointerEvent& event : Input::TakePointerEvents()) {
        switch (event.type) {
            case PointerEvent::Type::Down: Down(event.position); break;
            case PointerEvent::Type::Move: Move(event.position); break;
            case PointerEvent::Type::Up: Up(event.position); break;
        }
    }
}

// Assigns in place, so references obtained from P() stay valid and see the cleared state.
void EventSystem::Reset() { P() = PointerState{}; }

Event<GameObject*>& EventSystem::Pressed() {
    static Event<GameObject*> pressed;
    return pressed;
}

}  // namespace engine
