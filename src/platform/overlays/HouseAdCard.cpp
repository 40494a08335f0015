/*
 * Shows a full-screen card when the advert network calls its presenter, and reports back when the
 * card closes. Show fills in the card and starts the fade, plus the countdown for a rewarded
 * video. The routines run over later frames and share counting_ with the body tap, which picks its
 * hint from it. Close ends them before it reports to the network.
 */
#include "platform/overlays/HouseAdCard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/Wait.h"

namespace platform {

void HouseAdCard::Awake() {
    AdNetwork::SetCardPresenter([this](AdNetwork::Format format, const std::string& placement) { Show(format, placement); });
    if (closeButton) closeButton->onClick.Add(this, &HouseAdCard::Close);
    if (collectButton) collectButton->onClick.Add(this, &HouseAdCard::Close);
    if (bodyButton) bodyButton->onClick.Add(this, &HouseAdCard::OnBodyTapped);
}

void HouseAdCard::OnDestroy() {
    AdNetwork::SetCardPresenter(nullptr);
    engine::Input::RemoveBackKeyTaker(this);
}

void HouseAdCard::Show(AdNetwork::Format format, const std::string& /*placement*/) {
    if (!cards.empty()) {
        const Card& card = NextCard();
        if (titleText) titleText->text = card.title;
        if (lineText) lineText->text = card.line;
        if (picture) picture->sprite = card.picture;
    }
    const bool rewarded = format == AdNetwork::Format::RewardedVideo;
    if (countdown) countdown->SetActive(rewarded);
    if (collectButton) collectButton->gameObject->SetActive(false);
    if (hintText) hintText->gameObject->SetActive(false);
    counting_ = rewarded;
    if (panel) panel->SetActive(true);
    // The back key closes the card, as the close button does.
    engine::Input::SetBackKeyTaker(this, [this] { Close(); });
    // Routines of an earlier card must end first, or its countdown would run on beside the new
    // one.
    StopAllRoutines();
    StartRoutine(FadeIn());
    if (rewarded) StartRoutine(Countdown());
}

void HouseAdCard::Close() {
    // Stopping the countdown here keeps a card closed early from reaching CountdownEnded.
    StopAllRoutines();
    engine::Input::RemoveBackKeyTaker(this);
    if (panel) panel->SetActive(false);
    AdNetwork::CardClosed();
}

// Cards must not be empty, since the index is taken modulo its size.
const HouseAdCard::Card& HouseAdCard::NextCard() {
    for (size_t tried = 0; tried < cards.size(); ++tried) {
        const Card& card = cards[(nextCard_ + tried) % cards.size()];
        if (AdNetwork::IsHouseMessageCurrent(card.message)) {
            // Skipped cards are passed over for the next turn too: with 3 cards and nextCard_ at
            // 4, a stale card 1 and a current card 2 move it to 6, so card 0 follows.
            nextCard_ += tried + 1;
            return card;
        }
    }
    return cards[nextCard_++ % cards.size()];
}

void HouseAdCard::OnBodyTapped() {
    if (!hintText) return;
    // The collect button is active only after a finished countdown, which tells a watched rewarded
    // card from an interstitial.
    const bool watched = collectButton && collectButton->gameObject->ActiveSelf();
    hintText->text = counting_ ? waitHint : watched ? collectHint : closeHint;
    hintText->gameObject->SetActive(true);
    // A second tap restarts the hint's time instead of letting the first tap's routine hide it
    // early.
    StopRoutine(hintRoutine_);
    hintRoutine_ = StartRoutine(HideHint());
}

engine::Routine HouseAdCard::HideHint() {
    co_await engine::WaitForSeconds(hintSeconds);
    if (hintText) hintText->gameObject->SetActive(false);
}

bool HouseAdCard::IsShowing() const { return panel && panel->ActiveInHierarchy(); }

bool HouseAdCard::IsShown() const { return IsShowing() && (!group || group->alpha >= 1.0f); }

engine::Routine HouseAdCard::FadeIn() {
    float shown = 0.0f;
    // With fadeSeconds at 0 the loop is skipped, so nothing is divided by zero and the card is
    // opaque at once.
    while (group && shown < fadeSeconds) {
        group->alpha = std::min(1.0f, shown / fadeSeconds);
        co_await engine::NextFrame();
        shown += engine::Time::deltaTime;
    }
    if (group) group->alpha = 1.0f;
}

engine::Routine HouseAdCard::Countdown() {
    float left = countdownSeconds;
    while (left > 0.0f) {
        // Rounding up shows 5 for 4.2 seconds left and 1 for 0.3, so 0 is not displayed.
        if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await engine::NextFrame();
        if (!AdNetwork::IsPaused()) left -= engine::Time::deltaTime;
    }
    counting_ = false;
    if (countdown) countdown->SetActive(false);
    if (collectButton) collectButton->gameObject->SetActive(true);
    AdNetwork::CountdownEnded();
}

}  // namespace platform
