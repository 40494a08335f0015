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
}

void HouseAdCard::OnDestroy() {
    AdNetwork::SetCardPresenter(nullptr);
    engine::Input::RemoveBackKeyTaker(this);
}

void HouseAdCard::Show(AdNetwork::Format format, const std::string& /*placement*/) {
    if (!cards.empty()) {
        const Card& card = cards[nextCard_++ % cards.size()];
        if (titleText) titleText->text = card.title;
        if (lineText) lineText->text = card.line;
        if (picture) picture->sprite = card.picture;
    }
    const bool rewarded = format == AdNetwork::Format::RewardedVideo;
    if (countdown) countdown->SetActive(rewarded);
    if (collectButton) collectButton->gameObject->SetActive(false);
    if (panel) panel->SetActive(true);
    // The back key closes the card, as the close button does.
    engine::Input::SetBackKeyTaker(this, [this] { Close(); });
    StopAllRoutines();
    StartRoutine(FadeIn());
    if (rewarded) StartRoutine(Countdown());
}

void HouseAdCard::Close() {
    StopAllRoutines();
    engine::Input::RemoveBackKeyTaker(this);
    if (panel) panel->SetActive(false);
    AdNetwork::CardClosed();
}

bool HouseAdCard::IsShowing() const { return panel && panel->ActiveInHierarchy(); }

bool HouseAdCard::IsShown() const { return IsShowing() && (!group || group->alpha >= 1.0f); }

engine::Routine HouseAdCard::FadeIn() {
    float shown = 0.0f;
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
        if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await engine::NextFrame();
        if (!AdNetwork::IsPaused()) left -= engine::Time::deltaTime;
    }
    if (countdown) countdown->SetActive(false);
    if (collectButton) collectButton->gameObject->SetActive(true);
    AdNetwork::CountdownEnded();
}

}  // namespace platform
