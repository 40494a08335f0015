#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/WordData.h"
#include "game/framework/MonoHandler.h"
#include "game/hints/WordHintTile.h"

// The slots of one word in a hint row, one per letter, filled from the left.
class WordHintContainer : public MonoHandler {
public:
    // Holds the full word; the word is read back from it.
    engine::Ref<engine::Text> wordFull;
    // Parents the slots.
    engine::Ref<engine::RectTransform> wordContainer;
    // The container's own rectangle, resized to the word.
    engine::Ref<engine::RectTransform> rectT;
    // Its spacing goes into the container's width.
    engine::Ref<engine::HorizontalLayoutGroup> horizontal;
    // Every slot made for this container, kept for reuse.
    std::vector<engine::Ref<WordHintTile>> wordHintTiles;
    // The slots of the current word, in letter order.
    std::vector<engine::Ref<WordHintTile>> wordHintTilesInGame;
    // The word was already found when the slots were built.
    bool complete = false;

    // Builds one slot per letter of word; the first wordData.hintShow letters are shown, and all
    // of them when the word is found.
    void SetUp(const std::string& word, const WordData& wordData);
    // The rectangle of slot index: where the word's tiles fly to.
    engine::RectTransform* GetWordHintTile(int index) const;
    // position is a slot index.
    bool CanShowHint(int position) const;
    // Reveals slot position with its pulse; a position that is no slot reveals nothing.
    void ShowHint(int position);
    // The container is complete or every slot is filled.
    bool ShowFullWord() const;
    // World position of slot position.
    engine::Vector3 GetPositionWordHintTile(int position) const;
    // Shows or hides every slot's letter.
    void VisibleWordHint(bool visible);

    std::string GetWordFull() const;
    int TotalWordHintTilesInGame() const { return static_cast<int>(wordHintTilesInGame.size()); }

    // Forgets the current word's slots and deactivates every slot.
    void Reset();
    // The first inactive slot, activated, or a new one from the template registry's slot template.
    WordHintTile* RegisterWordHintTile();
};
