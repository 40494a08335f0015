#pragma once
#include "game/services/IBannerAdController.h"
#include "game/services/IInterstitialAdController.h"
#include "game/services/IRewardedVideoAdController.h"

namespace Ads {

// The advert module of a build without an advert network: nothing ever loads, so no advert is
// available, nothing is shown, no hook is ever run and no reward is ever paid. A rewarded show
// still answers its callback, with false, so a screen waiting for the result goes on.
class NoAdsModule final : public IBannerAdController, public IInterstitialAdController, public IRewardedVideoAdController {
public:
    void HideBanner() override {}
    // Never loaded, so this would start a load, which finds nothing.
    void ShowBanner() override { LoadBanner(); }
    void LoadBanner() override {}

    void ShowInterstitial(AdsPlacement /*placement*/) override {}
    void LoadInterstitial() override {}
    void SetOnBeforeShowAds(IInterstitialAdController::Hook /*hook*/) override {}
    void SetOnAfterShowAds(IInterstitialAdController::Hook /*hook*/) override {}
    bool IsInterstitialAvailable(AdsPlacement /*placement*/) override { return false; }

    bool IsRewardedLoaded() override { return false; }
    bool IsRewardedCapped(AdsPlacement /*placement*/) override { return false; }
    void ShowRewardVideo(RewardCallback callback, AdsPlacement placement) override;
    bool IsRewardedVideoAvailable(AdsPlacement placement) override { return IsRewardedLoaded() && !IsRewardedCapped(placement); }
    void SetOnBeforeRewardedShowAds(IRewardedVideoAdController::Hook /*hook*/) override {}
    void SetOnAfterRewardedShowAds(IRewardedVideoAdController::Hook /*hook*/) override {}
};

}  // namespace Ads
