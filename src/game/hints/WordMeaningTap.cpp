#include "game/hints/WordMeaningTap.h"

#include "engine/core/GameObject.h"
#include "game/hints/WordHintContainer.h"
#include "game/hints/WordHintTileManager.h"
#include "game/hints/WordMeaningCard.h"

void WordMeaningTap::OnPointerClick(engine::PointerEventData&) {
    const WordHintContainer* container = gameObject->GetComponent<WordHintContainer>();
    if (container == nullptr || !WordMeaningCard::Exists() || !WordHintTileManager::Exists()) return;
    // The card goes below all the rows, so that every other found word stays in reach.
    WordMeaningCard::Instance()->OpenIfFound(container->GetWordFull(), *gameObject, *WordHintTileManager::Instance()->transform);
}
