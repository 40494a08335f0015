#pragma once
#include <functional>

#include "game/services/AdsPlacement.h"

namespace Ads {

// Full-screen adverts between levels. A hook may be empty; an empty hook is skipped.
class IInterstitialAdController {
public:
    using Hook = std::function<void()>;

    virtual ~IInterstitialAdController() = default;
    // Shows one only when IsInterstitialAvailable(placement).
    virtual void ShowInterstitial(AdsPlacement placement) = 0;
    // Loads one unless one is ready.
    virtual void LoadInterstitial() = 0;
    // Run when an interstitial opens.
    virtual void SetOnBeforeShowAds(Hook hook) = 0;
    // Run when an interstitial closes.
    virtual void SetOnAfterShowAds(Hook hook) = 0;
    // One is ready and the placement is not capped.
    virtual bool IsInterstitialAvailable(AdsPlacement placement) = 0;
};

}  // namespace Ads
