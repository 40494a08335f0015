#pragma once
#include "engine/input/PointerHandlers.h"
#include "game/framework/MonoHandler.h"
#include "game/hints/WordMeaningCard.h"

// On a text listing words one per line: a tap on a line opens the meaning card of its word once
// the word is found.
class WordMeaningList : public MonoHandler, public engine::IPointerClickHandler {
public:
    // The side of the list the card takes, so that the other words and the buttons stay in reach
    // (scene).
    WordMeaningCard::Side side = WordMeaningCard::Side::Above;

    void OnPointerClick(engine::PointerEventData& event) override;
};
