#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/AdType.h"
#include "game/services/AdsPlacement.h"
#include "game/services/IBannerAdController.h"
#include "game/services/IInterstitialAdController.h"
#include "game/services/IRewardedVideoAdController.h"
#include "game/services/MediationAdsModule.h"

// The scene's advert orchestrator: it owns the advert module, preloads adverts and is the way
// screens show interstitials and the banner; rewarded videos go through RewardedVideoAdController.
class AdsShower : public MonoSingleton<AdsShower> {
public:
    using Hook = std::function<void()>;

    // All three are the module.
    Ads::IBannerAdController* BannerAdController = nullptr;
    Ads::IInterstitialAdController* InterstitialAdController = nullptr;
    Ads::IRewardedVideoAdController* RewardedVideoAdController = nullptr;
    // Set in the scene: when true, ShowAd and LoadAd do nothing.
    bool isNoAds = false;

    // Raised when any interstitial shown through ShowAd opens and closes.
    static inline engine::Event<> OnBeforeShowAds;
    static inline engine::Event<> OnAfterShowAds;

    // Creates the module, resets both counters (each asks for an interstitial) and loads the banner.
    void Awake() override;
    // Tells the network, through the module, which house messages the player can act on now.
    void Update() override;
    void OnDestroy() override;
    // Tells the advert network.
    void OnApplicationPause(bool paused) override;

    // Interstitial: shows one for placement if available, running onAdsClosed (may be empty) after
    // OnAfterShowAds when it closes. Banner: shows the banner. Rewarded: nothing.
    void ShowAd(AdType type, AdsPlacement placement, const Hook& onAdsClosed);
    // Asks the module to preload an interstitial.
    void CheckToShowAd();
    void LoadAd(AdType type);
    // Hides the banner; other types have nothing to hide.
    void HideAd(AdType type);
    bool IsInterstitialAvailable(AdsPlacement placement);
    bool IsRewardedAvailable(AdsPlacement placement);
    // A rewarded video for placement is ready on the scene's AdsShower; false without one.
    static bool RewardedReady(AdsPlacement placement);
    // Shows the rewarded video for placement (only when RewardedReady) and ends once its one
    // result has come, leaving it in earned. A video closed before its end says so on the toast.
    static engine::Routine WatchRewardedVideo(AdsPlacement placement, std::shared_ptr<std::optional<bool>> earned);

    int GameStartCount() const { return gameStartCount_; }
    int GameEndCount() const { return gameEndCount_; }
    // Each setter also calls CheckToShowAd.
    void SetGameStartCount(int count);
    void SetGameEndCount(int count);

    // The gift while it is due, the daily challenge once it is unlocked, and the packs.
    static std::vector<std::string> CurrentHouseMessages();

private:
    std::unique_ptr<Ads::MediationAdsModule> mediationModule_;
    int gameStartCount_ = 0;
    int gameEndCount_ = 0;
};
