#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Graphic;

// Raises onClick when pressed and released on it while interactable, and tints its target
// graphic for the normal, pressed and disabled states. A click on a button switched off by its own
// interactable, under groups that allow interaction, raises onRefusedClick instead, so that the
// screen can say why it is off.
class Button final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;
    Event<> onRefusedClick;
    Ref<Graphic> targetGraphic;  // null: the Graphic on this object
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;

    bool pressed_ = false;
};

}  // namespace engine
