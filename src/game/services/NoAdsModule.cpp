/*
 * Answers a rewarded show with false before the call returns, after logging its placement.
 */
#include "game/services/NoAdsModule.h"

#include "engine/core/Log.h"

namespace Ads {

void NoAdsModule::ShowRewardVideo(RewardCallback callback, AdsPlacement placement) {
    engine::Log::Info("[ADS] no rewarded video to show: " + AdsPlacementName(placement));
    if (callback) callback(false);
}

}  // namespace Ads
