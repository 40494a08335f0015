/*
 * Makes the prefab for a letter slot. The empty square is the root's own image, and the filled
 * face is a child on top of it. WordHintTile receives the face, the letter image and the letter's
 * transform, so it can fill the slot without searching for its parts.
 */
#include "content/HintSlotTemplate.h"

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "game/hints/WordHintTile.h"

namespace {

constexpr float kLetterSize = 46.0f;

}  // namespace

engine::Prefab HintSlotTemplate::Make() {
    return engine::Prefab("WordHintTile", [](engine::GameObject& root) {
        root.transform->sizeDelta = {kSize, kSize};
        root.AddComponent<engine::Image>()->sprite = GameLook::Art("slot");
        root.GetComponent<engine::Image>()->raycastTarget = false;

        engine::Image* filled = GameLook::AddImage(&root, "Filled", GameLook::Art("slot_filled"), GameLook::kSlotFilled);
        filled->transform->Stretch();
        engine::Image* letter = GameLook::AddImage(filled->gameObject, "Letter", nullptr);
        letter->transform->sizeDelta = {kLetterSize, kLetterSize};
        letter->transform->anchoredPosition = {0.0f, 2.0f};
        letter->preserveAspect = true;

        auto* slot = root.AddComponent<WordHintTile>();
        slot->textImage = letter;
        slot->completedObj = filled->gameObject;
        slot->rectText = letter->transform;
        // A new slot starts empty. The letter is a child of the face, so this one switch hides or
        // shows both.
        filled->gameObject->SetActive(false);
    });
}
