#include "game/services/HouseAdBanner.h"

#include "engine/core/GameObject.h"
#include "platform/AdNetwork.h"

void HouseAdBanner::Awake() {
    platform::AdNetwork::SetBannerPresenter([this](bool visible) {
        if (strip) strip->SetActive(visible);
    });
    if (strip) strip->SetActive(platform::AdNetwork::IsBannerShown());
    if (button) button->onClick.Add(this, &HouseAdBanner::OnClick);
}

void HouseAdBanner::Start() {
    // The band's height is the safe area's, known once it has measured the screen.
    if (safeArea) transform->sizeDelta.y = safeArea->bannerHeight;
}

void HouseAdBanner::OnDestroy() { platform::AdNetwork::SetBannerPresenter(nullptr); }

void HouseAdBanner::OnClick() { platform::AdNetwork::BannerClicked(); }
