#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

// Plays the button sound when a touch goes down on its element.
class SoundButton : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& event) override;
};
