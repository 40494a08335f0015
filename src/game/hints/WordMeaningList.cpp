/*
 * Turns a tap on a line of the text into a request to open that line's word on the meaning card.
 */
#include "game/hints/WordMeaningList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/hints/WordMeaningCard.h"

void WordMeaningList::OnPointerClick(engine::PointerEventData& event) {
    engine::Text* text = gameObject->GetComponent<engine::Text>();
    if (text == nullptr || !WordMeaningCard::Exists()) return;
    const int line = text->LineAt(event.worldPosition);
    // A negative line cannot index GetLines.
    if (line < 0) return;
    WordMeaningCard::Instance()->OpenIfFound(text->GetLines()[static_cast<size_t>(line)], *gameObject, *transform, side);
}
