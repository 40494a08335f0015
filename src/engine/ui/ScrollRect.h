#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

// Drags a content rectangle inside a viewport, with inertia after the finger lifts. The content is
// clamped: its start edge (top, left) never comes inside the viewport's, nor its end edge, and a
// content smaller than the viewport stays at the start. Positions and velocity are in canvas units.
class ScrollRect final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // The fraction of velocity left after one second of coasting.
    float decelerationRate = 0.135f;
    Vector2 velocity;  // canvas units per second
    // Raised with the normalised position whenever it changes.
    Event<Vector2> onValueChanged;

    // x: 0 at the left end, 1 at the right; y: 1 at the top, 0 at the bottom.
    Vector2 GetNormalizedPosition() const;
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    // Content and viewport rectangles, both in the space of the content's parent (where the
    // content's anchoredPosition lives).
    struct Bounds {
        Rect content;
        Rect view;
    };
    bool GetBounds(Bounds& bounds) const;
    // Content-parent units per canvas unit, per axis.
    Vector2 LocalPerCanvasUnit() const;
    struct Clamped {
        bool x = false;
        bool y = false;
    };
    // Moves the content by delta (content-parent units), then pulls it back inside its bounds on
    // the scrolling axes.
    Clamped MoveContent(Vector2 delta);
    // Raises onValueChanged if the normalised position differs from the last one reported.
    void NotifyIfMoved();

    bool dragging_ = false;
    Vector2 previousPosition_;  // content anchoredPosition at the last LateUpdate
    std::optional<Vector2> reported_;
};

}  // namespace engine
