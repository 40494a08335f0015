/*
 * Keeps a button's interactable flag equal to the popup's switch combined with the video's
 * availability, recomputed each frame, and answers refused taps with a toast.
 */
#include "game/services/RewardedButton.h"

#include "game/framework/GameToast.h"
#include "game/services/AdsShower.h"

RewardedButton* RewardedButton::AddTo(engine::Button& button, AdsPlacement placement) {
    auto* rewarded = button.gameObject->AddComponent<RewardedButton>();
    rewarded->placement = placement;
    return rewarded;
}

void RewardedButton::Awake() {
    button = GetComponent<engine::Button>();
    if (button) button->onRefusedClick.Add(this, &RewardedButton::OnRefusedClick);
}

void RewardedButton::OnDestroy() {
    if (button) button->onRefusedClick.Remove(this, &RewardedButton::OnRefusedClick);
}

void RewardedButton::Update() {
    if (button) button->interactable = usable_ && Ready();
}

void RewardedButton::SetUsable(bool usable) {
    usable_ = usable;
    // Applied at once, so the button does not keep its old state until the next frame.
    Update();
}

bool RewardedButton::Ready() const { return AdsShower::RewardedReady(placement); }

void RewardedButton::OnRefusedClick() {
    // A button the popup itself switched off stays silent.
    if (usable_ && !Ready()) GameToast::Say(kNoVideo);
}
