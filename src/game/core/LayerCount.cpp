/*
 * Writes a layer's place in the level as text, layer 2 of three giving "3/3".
 */
#include "game/core/LayerCount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

void LayerCount::Show(int layer) {
    const GameManager* session = GameManager::Instance();
    const int total = session != nullptr ? static_cast<int>(session->GetAllWordsInLevel().size()) : 0;
    if (shown) shown->SetActive(total > 1);
    if (!countText) return;
    const std::string count = std::to_string(layer + 1) + "/" + std::to_string(total);
    // An unchanged count stops here, so the animation plays only for a new one.
    if (countText->text == count) return;
    countText->text = count;
    if (changeAnimation && total > 1) changeAnimation->Play();
}
