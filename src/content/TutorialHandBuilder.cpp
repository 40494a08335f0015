/*
 * Creates the overlay object with its view component, then the hand image under it, and gives the
 * view its two references to the hand.
 */
#include "content/TutorialHandBuilder.h"

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "game/hints/TutorialView.h"

TutorialView* TutorialHandBuilder::Build(engine::GameObject* parent) {
    engine::GameObject* overlay = engine::GameObject::Create(TutorialView::kTag, parent);
    overlay->tag = TutorialView::kTag;
    overlay->transform->Stretch();
    auto* view = overlay->AddComponent<TutorialView>();

    engine::Image* hand = GameLook::AddImage(overlay, "Hand", GameLook::Art("hand"));
    hand->transform->sizeDelta = {kHandWidth, kHandHeight};
    // The lean turns about the pivot, so it leaves the fingertip in place.
    hand->transform->pivot = kFingertip;
    hand->transform->localRotationZ = kLean;
    hand->gameObject->SetActive(false);

    view->hand = hand->transform;
    view->handImage = hand;
    view->ResetParameters();
    return view;
}
