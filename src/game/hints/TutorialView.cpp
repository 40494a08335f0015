/*
 * Animates the tutorial's hand with tween sequences, kept one at a time in handSequence. A pass
 * runs PlaceHand, StartHand, then a MoveTo for each tile, and the demonstration waits for one step
 * to stop before starting the next, because a new sequence replaces the stored one.
 * TutorialComplete stores the finished mark, which the demonstration loop checks before another
 * pass.
 */
#include "game/hints/TutorialView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/services/UserDataStorage.h"

TutorialView* TutorialView::Find() {
    engine::GameObject* object = engine::GameObject::FindWithTag(kTag);
    return object != nullptr ? object->GetComponent<TutorialView>() : nullptr;
}

void TutorialView::StartHand(HandCallback onComplete) {
    if (handImage) handImage->gameObject->SetActive(true);
    CreateSequenceStart(std::move(onComplete));
}

void TutorialView::MoveTo(engine::Vector3 position, HandCallback onComplete) {
    worldCenterScreenPosition = engine::Vector3(position.x, position.y, transform->GetPosition().z);
    MoveToNextLetter(std::move(onComplete));
}

void TutorialView::CreateSequenceStart(HandCallback onComplete) {
    engine::Sequence sequence = engine::Sequence::Create();
    // Appended steps run one after the other: with the default times the fade takes 0.3 s and the
    // shrink from 1.3 to 1 another 0.6 s, so onComplete comes after about 0.9 s.
    sequence.Append(engine::Tween::Fade(engine::Ref<engine::Graphic>(handImage), fullAlpha, timeToFadeOut))
        .Append(engine::Tween::Scale(hand, {1.0f, 1.0f}, timeToScaleDown));
    PlayHandSequence(std::move(sequence), std::move(onComplete));
}

void TutorialView::MoveToNextLetter(HandCallback onComplete) {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::Tween::Move(hand, worldCenterScreenPosition, timeToMove));
    PlayHandSequence(std::move(sequence), std::move(onComplete));
}

void TutorialView::PlayHandSequence(engine::Sequence sequence, HandCallback onComplete) {
    handSequence = std::move(sequence);
    handSequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(true);
    });
    handSequence.Play();
}

void TutorialView::StopSequence() { FadeOutAndKillSequence(); }

void TutorialView::TutorialComplete() {
    DataModel::UserDataStorage::SetIsTutorialComplete(true);
    StopSequence();
    HideHand();
    fadeTweener = FadeOutAndKillSequence();
}

void TutorialView::ResetParameters() {
    if (hand) {
        hand->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        hand->localScale = {startScale, startScale};
    }
    if (handImage) handImage->color.a = 0.0f;
}

void TutorialView::PlaceHand(engine::Vector3 position) {
    // The reset must come first: it puts the local position back to zero, which would undo the
    // world position set below.
    ResetParameters();
    if (hand) hand->SetPosition(engine::Vector3(position.x, position.y, transform->GetPosition().z));
}

void TutorialView::HideHand() {
    if (handImage) handImage->gameObject->SetActive(false);
}

engine::Tween TutorialView::FadeOutAndKillSequence() {
    engine::Tween fade = engine::Tween::Fade(engine::Ref<engine::Graphic>(handImage), 0.0f, timeToFadeIn);
    // The fade can outlast the view, hence the Ref check. The kill hits whichever sequence
    // handSequence holds when the fade ends, not the one held when it began.
    fade.OnComplete([self = engine::Ref<TutorialView>(this)] {
        if (self) self->handSequence.Kill();
    });
    return fade.Play();
}
