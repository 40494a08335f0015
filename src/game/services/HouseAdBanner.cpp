/*
 * Mirrors the advert network's banner state onto a strip in the scene. Awake registers a presenter
 * through which the network shows or hides the strip, Start sizes it to the safe area's band and
 * follows screen changes, and OnDestroy undoes both.
 */
#include "game/services/HouseAdBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "platform/AdNetwork.h"

void HouseAdBanner::Awake() {
    platform::AdNetwork::SetBannerPresenter([this](bool visible) { Present(visible); });
    // Takes over the network's present state, without waiting for its next report.
    Present(platform::AdNetwork::IsBannerShown());
    if (button) button->onClick.Add(this, &HouseAdBanner::OnClick);
}

void HouseAdBanner::Present(bool visible) {
    if (visible) ShowCurrentMessage();
    if (strip) strip->SetActive(visible);
}

// When no message is current, the strip keeps its previous line and picture.
void HouseAdBanner::ShowCurrentMessage() {
    const auto current = std::find_if(messages.begin(), messages.end(),
                                      [](const Message& m) { return platform::AdNetwork::IsHouseMessageCurrent(m.message); });
    if (current == messages.end()) return;
    if (lineText && lineText->text != current->line) lineText->text = current->line;
    if (picture && picture->sprite != current->picture) picture->sprite = current->picture;
}

void HouseAdBanner::Start() {
    FitBand();
    // After the safe area, which measures the screen again first.
    engine::Screen::Changed().Add(this, &HouseAdBanner::FitBand);
}

void HouseAdBanner::FitBand() {
    if (safeArea) transform->sizeDelta.y = safeArea->bannerHeight;
}

void HouseAdBanner::OnDestroy() {
    engine::Screen::Changed().Remove(this, &HouseAdBanner::FitBand);
    // The presenter captures this, so it must not outlive the component.
    platform::AdNetwork::SetBannerPresenter(nullptr);
}

void HouseAdBanner::OnClick() { platform::AdNetwork::BannerClicked(); }
