#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/services/IBannerAdController.h"
#include "game/services/IInterstitialAdController.h"
#include "game/services/IRewardedVideoAdController.h"
#include "platform/AdNetwork.h"

namespace Ads {

// The game's adverts over the advert network: placements by name, availability, shows, and the
// network's callbacks turned into the game's hooks, rewards and analytics. Every rewarded show
// delivers exactly one result to its callback, false when the video could not be shown.
class MediationAdsModule final : public IBannerAdController, public IInterstitialAdController, public IRewardedVideoAdController {
public:
    using Hook = IInterstitialAdController::Hook;
    using RewardCallback = IRewardedVideoAdController::RewardCallback;

    // The "ad_platform" of every impression.
    static constexpr const char* kAdPlatform = "house";
    static constexpr const char* kImpressionEvent = "ad_impression";

    // The rewarded video's availability, as the network reports it.
    static inline engine::Event<bool> OnRewardedVideoAvailabilityChanged;

    Hook OnBeforeShowAds;
    Hook OnAfterShowAds;
    Hook OnBeforeRewardedShowAds;
    Hook OnAfterRewardedShowAds;
    RewardCallback rewardedCallback;
    bool rewardedVideoResult = false;
    bool isBannerLoaded = false;

    // Starts the network with the configured application key and the three ad units.
    MediationAdsModule();
    ~MediationAdsModule() override;
    MediationAdsModule(const MediationAdsModule&) = delete;
    MediationAdsModule& operator=(const MediationAdsModule&) = delete;

    // Hides the banner and subscribes to every callback of the network.
    void Initialize();
    void Dispose();
    // The placement's name at the network; "" for a value without one.
    static std::string GetPlacementId(AdsPlacement placement);

    void HideBanner() override;
    void ShowBanner() override;
    void LoadBanner() override;

    void ShowInterstitial(AdsPlacement placement) override;
    void LoadInterstitial() override;
    void SetOnBeforeShowAds(IInterstitialAdController::Hook hook) override { OnBeforeShowAds = std::move(hook); }
    void SetOnAfterShowAds(IInterstitialAdController::Hook hook) override { OnAfterShowAds = std::move(hook); }
    bool IsInterstitialAvailable(AdsPlacement placement) override;

    bool IsRewardedLoaded() override;
    bool IsRewardedCapped(AdsPlacement placement) override;
    void ShowRewardVideo(RewardCallback callback, AdsPlacement placement) override;
    // The last rewarded video was shown and closed before it granted its reward.
    bool RewardedClosedEarly() const { return rewardedClosedEarly_; }
    // Tells the network which house messages the player can act on now.
    void SetHouseMessages(std::vector<std::string> current);
    bool IsRewardedVideoAvailable(AdsPlacement placement) override { return IsRewardedLoaded() && !IsRewardedCapped(placement); }
    void SetOnBeforeRewardedShowAds(IRewardedVideoAdController::Hook hook) override { OnBeforeRewardedShowAds = std::move(hook); }
    void SetOnAfterRewardedShowAds(IRewardedVideoAdController::Hook hook) override { OnAfterRewardedShowAds = std::move(hook); }

private:
    // Subscribes (add) or unsubscribes every handler below.
    void Subscriptions(bool add);
    void RewardedVideoOnAdOpened();
    void RewardedVideoOnAdStarted();
    void RewardedVideoOnAdRewarded(std::string placement);
    void RewardedVideoOnAdClosed();
    void RewardedVideoOnAdAvailable(bool available);
    void RewardedVideoOnAdShowFailed(std::string reason);
    void InterstitialOnAdOpened();
    void InterstitialOnAdClosed();
    void BannerOnAdLoaded();
    void BannerOnAdLoadFailed(std::string reason);
    void BannerOnAdClicked();
    void BannerOnAdScreenPresented();
    void BannerOnAdScreenDismissed();
    void BannerOnAdLeftApplication();
    void ImpressionSucceeded(std::optional<platform::AdNetwork::ImpressionData> data);
    // Hands the current show's result to its callback, once.
    void DeliverReward(bool rewarded);

    // A rewarded show is under way and its callback has not had its result yet.
    bool rewardedPending_ = false;
    bool rewardedClosedEarly_ = false;
};

}  // namespace Ads
