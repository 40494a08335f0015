#pragma once
#include "engine/input/PointerHandlers.h"
#include "game/framework/MonoHandler.h"

// On a word's slot row: a tap opens the meaning card once the word is found.
class WordMeaningTap : public MonoHandler, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& event) override;
};
