#include "content/HintWordTemplate.h"

#include "content/GameLook.h"
#include "content/HintSlotTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/hints/WordHintContainer.h"
#include "game/hints/WordMeaningTap.h"

engine::Prefab HintWordTemplate::Make() {
    return engine::Prefab("WordHintContainer", [](engine::GameObject& root) {
        root.transform->sizeDelta = {HintSlotTemplate::kSize, HintSlotTemplate::kSize};
        // The whole row of slots takes the tap that shows a found word's meaning.
        GameLook::AddImage(&root, "Touch", nullptr, engine::Color::White().WithAlpha(0.0f), true)->transform->Stretch();
        root.AddComponent<WordMeaningTap>();
        // The word itself, never drawn: the container reads its word back from it.
        engine::Text* word = GameLook::AddText(&root, "Word", "", 10.0f, GameLook::kInk);
        word->gameObject->SetActive(false);

        engine::GameObject* slots = engine::GameObject::Create("Slots", &root);
        slots->transform->Stretch();
        auto* layout = slots->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = kSlotSpacing;
        layout->childAlignment = engine::ChildAlignment::MiddleCenter;

        auto* container = root.AddComponent<WordHintContainer>();
        container->wordFull = word;
        container->wordContainer = slots->transform;
        container->rectT = root.transform;
        container->horizontal = layout;
    });
}
