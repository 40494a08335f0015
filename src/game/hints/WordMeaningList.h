#pragma once
#include "engine/input/PointerHandlers.h"
#include "game/framework/MonoHandler.h"

// On a text listing words one per line: a tap on a line opens the meaning card of its word once
// the word is found.
class WordMeaningList : public MonoHandler, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& event) override;
};
