/*
 * Builds and runs the letter slots of one word. SetUp clears the last word, takes a slot per
 * letter from the container's own pool and sets the width to match; hints and queries then address
 * the slots by letter position. wordHintTiles holds the whole pool and wordHintTilesInGame the
 * part in use, so SetUp must run before a slot is asked for.
 */
#include "game/hints/WordHintContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/core/WordLayers.h"
#include "game/framework/TemplateRegistry.h"
#include "game/core/GameManager.h"

void WordHintContainer::SetUp(const std::string& word, const WordData& wordData) {
    // Frees every slot first, so the new word refills the pool from its start.
    Reset();
    wordFull->text = word;
    const std::vector<std::string> letters = WordLayers::Letters(word);
    for (size_t i = 0; i < letters.size(); ++i) {
        WordHintTile* slot = RegisterWordHintTile();
        // With hintShow 2, slots 0 and 1 show their letters and the rest stay hidden.
        slot->SetUp(letters[i], static_cast<int>(i) < wordData.hintShow);
        wordHintTilesInGame.emplace_back(slot);
    }
    for (const engine::Ref<WordHintTile>& slot : wordHintTilesInGame) slot->gameObject->SetActive(true);
    const engine::Vector2 size = rectT->GetSize();
    rectT->SetSize({(horizontal->spacing + GameManager::SIZE_WORD_HINT_TILE) * static_cast<float>(letters.size()), size.y});
    complete = wordData.completed;
    if (complete) VisibleWordHint(true);
}

engine::RectTransform* WordHintContainer::GetWordHintTile(int index) const {
    // The caller must pass an index for which CanShowHint is true.
    return wordHintTilesInGame[static_cast<size_t>(index)]->transform;
}

bool WordHintContainer::CanShowHint(int position) const { return position >= 0 && position < TotalWordHintTilesInGame(); }

void WordHintContainer::ShowHint(int position) {
    engine::Log::Info("Show Hint");
    if (!CanShowHint(position)) return;
    wordHintTilesInGame[static_cast<size_t>(position)]->ShowHintWord();
}

bool WordHintContainer::ShowFullWord() const {
    if (complete) return true;
    // One hidden letter settles it; a container without slots counts as full.
    for (const engine::Ref<WordHintTile>& slot : wordHintTilesInGame) {
        if (!slot->Show()) return false;
    }
    return true;
}

engine::Vector3 WordHintContainer::GetPositionWordHintTile(int position) const {
    return GetWordHintTile(position)->GetPosition();
}

void WordHintContainer::VisibleWordHint(bool visible) {
    for (const engine::Ref<WordHintTile>& slot : wordHintTilesInGame) slot->VisibleWord(visible);
}

std::string WordHintContainer::GetWordFull() const { return wordFull->text; }

void WordHintContainer::Reset() {
    wordHintTilesInGame.clear();
    for (const engine::Ref<WordHintTile>& slot : wordHintTiles) {
        if (slot) slot->gameObject->SetActive(false);
    }
}

WordHintTile* WordHintContainer::RegisterWordHintTile() {
    for (const engine::Ref<WordHintTile>& slot : wordHintTiles) {
        // The slot's own flag marks it as taken, so hiding the row above it does not free it.
        if (slot && !slot->gameObject->ActiveSelf()) {
            slot->gameObject->SetActive(true);
            return slot.Get();
        }
    }
    auto* slot = engine::Instantiate<WordHintTile>(TemplateRegistry::Instance()->wordHintTileTemplate,
                                                   wordContainer->gameObject, true);
    slot->gameObject->SetActive(true);
    slot->transform->localScale = {1.0f, 1.0f};
    wordHintTiles.emplace_back(slot);
    return slot;
}
