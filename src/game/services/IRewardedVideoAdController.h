#pragma once
#include <functional>

#include "game/services/AdsPlacement.h"

namespace Ads {

// Videos that pay a reward when watched. A hook may be empty; an empty hook is skipped.
class IRewardedVideoAdController {
public:
    using Hook = std::function<void()>;
    // Receives true only when the reward was earned.
    using RewardCallback = std::function<void(bool rewarded)>;

    virtual ~IRewardedVideoAdController() = default;
    virtual bool IsRewardedLoaded() = 0;
    virtual bool IsRewardedCapped(AdsPlacement placement) = 0;
    // Every call delivers exactly one result to callback: false when no video could be shown.
    virtual void ShowRewardVideo(RewardCallback callback, AdsPlacement placement) = 0;
    // IsRewardedLoaded() and not IsRewardedCapped(placement).
    virtual bool IsRewardedVideoAvailable(AdsPlacement placement) = 0;
    // Run when a video opens and again when it starts.
    virtual void SetOnBeforeRewardedShowAds(Hook hook) = 0;
    // Run when a video closes.
    virtual void SetOnAfterRewardedShowAds(Hook hook) = 0;
};

}  // namespace Ads
