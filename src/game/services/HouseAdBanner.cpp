#include "game/services/HouseAdBanner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "platform/AdNetwork.h"

void HouseAdBanner::Awake() {
    platform::AdNetwork::SetBannerPresenter([this](bool visible) { Present(visible); });
    Present(platform::AdNetwork::IsBannerShown());
    if (button) button->onClick.Add(this, &HouseAdBanner::OnClick);
}

void HouseAdBanner::Present(bool visible) {
    if (visible) ShowCurrentMessage();
    if (strip) strip->SetActive(visible);
}

void HouseAdBanner::ShowCurrentMessage() {
    const auto current = std::find_if(messages.begin(), messages.end(),
                                      [](const Message& m) { return platform::AdNetwork::IsHouseMessageCurrent(m.message); });
    if (current == messages.end()) return;
    if (lineText && lineText->text != current->line) lineText->text = current->line;
    if (picture && picture->sprite != current->picture) picture->sprite = current->picture;
}

void HouseAdBanner::Start() {
    // The band's height is the safe area's, known once it has measured the screen.
    if (safeArea) transform->sizeDelta.y = safeArea->bannerHeight;
}

void HouseAdBanner::OnDestroy() { platform::AdNetwork::SetBannerPresenter(nullptr); }

void HouseAdBanner::OnClick() { platform::AdNetwork::BannerClicked(); }
