#pragma once
#include "engine/core/GameObject.h"

class WordMeaningCard;

// The word meaning card: a light rounded panel below what it explains (the hint rows, the win
// popup's list), with the word, a close cross and a scrolling column of senses (number and part
// of speech, definition, example).
class WordMeaningCardBuilder {
public:
    // Over everything else on canvas; closed.
    static WordMeaningCard* Build(engine::GameObject* canvas);
};
