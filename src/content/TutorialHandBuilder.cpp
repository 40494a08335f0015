/*
 * Builds the overlay and its hidden hand, links the hand to the TutorialView, and only then resets
 * the view's parameters.
 */
#include "content/TutorialHandBuilder.h"

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "game/hints/TutorialView.h"

namespace {
// The fingertip in the art: (62, 8) from the top-left of 160 x 200.
constexpr engine::Vector2 kFingertip{62.0f / 160.0f, 1.0f - 8.0f / 200.0f};
}  // namespace

TutorialView* TutorialHandBuilder::Build(engine::GameObject* parent) {
    engine::GameObject* overlay = engine::GameObject::Create(TutorialView::kTag, parent);
    overlay->tag = TutorialView::kTag;
    overlay->transform->Stretch();
    auto* view = overlay->AddComponent<TutorialView>();

    engine::Image* hand = GameLook::AddImage(overlay, "Hand", GameLook::Art("hand"));
    hand->transform->sizeDelta = {kHandWidth, kHandHeight};
    // The pivot is a fraction of the size, about (0.39, 0.96) from the bottom left. It stays on
    // the fingertip only while the drawn size keeps the art's 4:5 shape.
    hand->transform->pivot = kFingertip;
    hand->gameObject->SetActive(false);

    view->hand = hand->transform;
    view->handImage = hand;
    view->ResetParameters();
    return view;
}
