/*
 * Turns pointer events into clicks and a tint: down and up only change pressed_, a click picks
 * which event to raise, and LateUpdate derives the colour from the current state.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(*gameObject); }

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

void Button::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    } else if (CanvasGroup::IsInteractable(*gameObject)) {
        // Only the button's own flag refused here; a click blocked by a group raises nothing.
        onRefusedClick.Invoke();
    }
}

// The tint follows the state in the frame it changes, before the frame is drawn.
void Button::LateUpdate() {
    // Disabled wins over pressed when both hold.
    if (Graphic* target = Target()) {
        target->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
    }
}

void Button::OnDisable() {
    pressed_ = false;
    if (Graphic* target = Target()) target->tint = Color::White();
}

}  // namespace engine
