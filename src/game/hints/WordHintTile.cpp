/*
 * Gives a slot its letter's picture and shows or hides the letter through completedObj, the one
 * state that Show reads back.
 */
#include "game/hints/WordHintTile.h"

#include <optional>

#include "game/core/GameManager.h"
#include "game/screens/SpriteManager.h"

namespace {

constexpr float kHintPulseScale = 1.35f;

}  // namespace

void WordHintTile::SetUp(const std::string& letter, bool visible) {
    if (SpriteManager* sprites = SpriteManager::Instance()) {
        // Without a picture for the letter or a textImage, the slot keeps the sprite it has.
        if (const std::optional<WordImageData> pictures = sprites->GetWordsImage(letter); pictures && textImage) {
            textImage->sprite = pictures->wordNormal;
        }
    }
    VisibleWord(visible);
}

void WordHintTile::ShowHintWord() {
    VisibleWord(true);
    StartRoutine(GameManager::ScaleAnimation(rectText, kHintPulseScale));
}

void WordHintTile::VisibleWord(bool visible) {
    if (completedObj) completedObj->SetActive(visible);
}

// A slot without completedObj counts as unfilled.
bool WordHintTile::Show() const { return completedObj && completedObj->ActiveSelf(); }
