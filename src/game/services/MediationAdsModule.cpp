/*
 * Connects the game's advert interfaces to the advert network. Calls go straight to AdNetwork, and
 * its answers come back as events, which Initialize subscribes to and Dispose lets go of. A
 * rewarded video is the one flow with state: ShowRewardVideo stores the callback and marks it
 * pending, the rewarded event only notes that the reward was earned, and the close or a failed
 * show delivers the result. Interstitials just run the hooks, and banner events are logged, with a
 * successful load also opening the way for ShowBanner.
 */
#include "game/services/MediationAdsModule.h"

#include <sstream>

#include "engine/core/Log.h"
#include "game/services/MonitoringActions.h"
#include "platform/PlatformConfig.h"
#include "platform/PrimaryAnalytics.h"

namespace Ads {
namespace {

using platform::AdNetwork;

void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

// Adds or removes one handler of the module.
template <class Module, class... Args>
void Subscribe(bool add, engine::Event<Args...>& event, Module* module, void (Module::*handler)(Args...)) {
    // One function for both directions lets a single list in Subscriptions serve adding and
    // removing, so the two cannot drift apart.
    if (add) {
        event.Add(module, handler);
    } else {
        event.Remove(module, handler);
    }
}

}  // namespace

// Starts the network but attaches no handlers; until Initialize has run, none of its events reach
// this module.
MediationAdsModule::MediationAdsModule() {
    AdNetwork::Init(platform::PlatformConfig::Current().adsAppKey,
                    {AdNetwork::Format::RewardedVideo, AdNetwork::Format::Interstitial, AdNetwork::Format::Banner});
    AdNetwork::ShouldTrackNetworkState(true);
}

// The events belong to the network and hold a pointer to this module, so the handlers have to go
// before the module does.
MediationAdsModule::~MediationAdsModule() { Dispose(); }

void MediationAdsModule::Initialize() {
    HideBanner();
    Subscriptions(true);
}

void MediationAdsModule::Dispose() { Subscriptions(false); }

// A new handler belongs in this list, which attaches it in Initialize and detaches it in Dispose.
void MediationAdsModule::Subscriptions(bool add) {
    AdNetwork::Callbacks& events = AdNetwork::Events();
    Subscribe(add, events.rewardedVideoOpened, this, &MediationAdsModule::RewardedVideoOnAdOpened);
    Subscribe(add, events.rewardedVideoClosed, this, &MediationAdsModule::RewardedVideoOnAdClosed);
    Subscribe(add, events.rewardedVideoAvailabilityChanged, this, &MediationAdsModule::RewardedVideoOnAdAvailable);
    Subscribe(add, events.rewardedVideoStarted, this, &MediationAdsModule::RewardedVideoOnAdStarted);
    Subscribe(add, events.rewardedVideoRewarded, this, &MediationAdsModule::RewardedVideoOnAdRewarded);
    Subscribe(add, events.rewardedVideoShowFailed, this, &MediationAdsModule::RewardedVideoOnAdShowFailed);
    Subscribe(add, events.interstitialOpened, this, &MediationAdsModule::InterstitialOnAdOpened);
    Subscribe(add, events.interstitialClosed, this, &MediationAdsModule::InterstitialOnAdClosed);
    Subscribe(add, events.bannerLoaded, this, &MediationAdsModule::BannerOnAdLoaded);
    Subscribe(add, events.bannerLoadFailed, this, &MediationAdsModule::BannerOnAdLoadFailed);
    Subscribe(add, events.bannerClicked, this, &MediationAdsModule::BannerOnAdClicked);
    Subscribe(add, events.bannerScreenPresented, this, &MediationAdsModule::BannerOnAdScreenPresented);
    Subscribe(add, events.bannerScreenDismissed, this, &MediationAdsModule::BannerOnAdScreenDismissed);
    Subscribe(add, events.bannerLeftApplication, this, &MediationAdsModule::BannerOnAdLeftApplication);
    Subscribe(add, events.impressionSucceeded, this, &MediationAdsModule::ImpressionSucceeded);
}

std::string MediationAdsModule::GetPlacementId(AdsPlacement placement) { return AdsPlacementName(placement); }

void MediationAdsModule::HideBanner() { AdNetwork::HideBanner(); }

// Without a loaded banner this only starts a load. BannerOnAdLoaded then sets the flag but
// displays nothing itself, so it takes another call to reach DisplayBanner.
void MediationAdsModule::ShowBanner() {
    if (isBannerLoaded) {
        AdNetwork::DisplayBanner();
    } else {
        LoadBanner();
    }
}

void MediationAdsModule::LoadBanner() { AdNetwork::LoadBanner(); }

bool MediationAdsModule::IsInterstitialAvailable(AdsPlacement placement) {
    return AdNetwork::IsInterstitialReady() && !AdNetwork::IsPlacementCapped(GetPlacementId(placement));
}

// When none is ready or the placement is capped, the network is not asked and the caller is not
// told; check IsInterstitialAvailable first where that matters.
void MediationAdsModule::ShowInterstitial(AdsPlacement placement) {
    if (IsInterstitialAvailable(placement)) AdNetwork::ShowInterstitial(GetPlacementId(placement));
}

void MediationAdsModule::LoadInterstitial() {
    if (!AdNetwork::IsInterstitialReady()) AdNetwork::LoadInterstitial();
}

bool MediationAdsModule::IsRewardedLoaded() { return AdNetwork::IsRewardedVideoAvailable(); }

bool MediationAdsModule::IsRewardedCapped(AdsPlacement placement) {
    return AdNetwork::IsRewardedVideoPlacementCapped(AdsPlacementName(placement));
}

// Asks for a video without checking that one is loaded or the placement uncapped; a show that
// fails reaches the callback as false through RewardedVideoOnAdShowFailed.
void MediationAdsModule::ShowRewardVideo(RewardCallback callback, AdsPlacement placement) {
    // A show still waiting for its result gets it now: each call delivers exactly one.
    DeliverReward(false);
    // Everything is reset before the network is called, so a report that arrives during that call
    // already finds the new callback pending. The old show's result must be delivered before this
    // point, because its callback is overwritten here.
    rewardedVideoResult = false;
    rewardedClosedEarly_ = false;
    rewardedCallback = std::move(callback);
    rewardedPending_ = true;
    AdNetwork::ShowRewardedVideo(GetPlacementId(placement));
}

void MediationAdsModule::SetHouseMessages(std::vector<std::string> current) { AdNetwork::SetHouseMessages(std::move(current)); }

// The pending flag drops before the callback runs, so a close or failure reported from inside the
// callback cannot deliver a second result. An empty callback still ends the pending show.
void MediationAdsModule::DeliverReward(bool rewarded) {
    if (!rewardedPending_) return;
    rewardedPending_ = false;
    if (rewardedCallback) rewardedCallback(rewarded);
}

// Opening and starting run the same hook, so it can run twice for one video and must bear being
// repeated.
void MediationAdsModule::RewardedVideoOnAdOpened() { Run(OnBeforeRewardedShowAds); }

void MediationAdsModule::RewardedVideoOnAdStarted() { Run(OnBeforeRewardedShowAds); }

// Nothing is paid yet: the callback waits for the close, when the video no longer covers the game.
void MediationAdsModule::RewardedVideoOnAdRewarded(std::string /*placement*/) { rewardedVideoResult = true; }

void MediationAdsModule::RewardedVideoOnAdClosed() {
    // A close without a show under way (a stray second report) pays nothing again.
    if (!rewardedPending_) return;
    // Set before the callback, so it is up to date while the callback runs. Opened, rewarded,
    // closed gives true and not closed early; opened, closed gives false and closed early.
    rewardedClosedEarly_ = !rewardedVideoResult;
    DeliverReward(rewardedVideoResult);
    // Runs after the callback, so the result has been handled by the time the hook runs.
    Run(OnAfterRewardedShowAds);
    MonitoringActions::IsRewardShow();
}

void MediationAdsModule::RewardedVideoOnAdAvailable(bool available) { OnRewardedVideoAvailabilityChanged.Invoke(available); }

// Leaves rewardedClosedEarly_ false, as ShowRewardVideo set it, which tells a failed show from a
// video the player closed early; both deliver false.
void MediationAdsModule::RewardedVideoOnAdShowFailed(std::string /*reason*/) { DeliverReward(false); }

void MediationAdsModule::InterstitialOnAdOpened() { Run(OnBeforeShowAds); }

void MediationAdsModule::InterstitialOnAdClosed() {
    Run(OnAfterShowAds);
    MonitoringActions::IsInterShow();
}

// From here on ShowBanner displays the banner instead of loading one.
void MediationAdsModule::BannerOnAdLoaded() {
    isBannerLoaded = true;
    engine::Log::Info("BannerOnAdLoadedEvent");
}

void MediationAdsModule::BannerOnAdLoadFailed(std::string /*reason*/) { engine::Log::Info("BannerOnAdLoadFailedEvent"); }

void MediationAdsModule::BannerOnAdClicked() { engine::Log::Info("BannerOnAdClickedEvent"); }

void MediationAdsModule::BannerOnAdScreenPresented() { engine::Log::Info("BannerOnAdScreenPresentedEvent"); }

void MediationAdsModule::BannerOnAdScreenDismissed() { engine::Log::Info("BannerOnAdScreenDismissedEvent"); }

void MediationAdsModule::BannerOnAdLeftApplication() { engine::Log::Info("BannerOnAdLeftApplicationEvent"); }

// Logs first, so an impression without data still leaves a "null" line, and then sends the
// analytics event only when there is data.
void MediationAdsModule::ImpressionSucceeded(std::optional<AdNetwork::ImpressionData> data) {
    engine::Log::Info("ImpressionSuccessEvent impressionData = " + (data ? data->ToString() : std::string("null")));
    if (!data) return;
    std::ostringstream value;
    // Missing revenue counts as 0. The stream's default format keeps six significant digits and
    // turns to exponents for small amounts: 0.0123456789 is sent as 0.0123457 and 0.00001 as
    // 1e-05.
    value << data->revenue.value_or(0.0);
    platform::PrimaryAnalytics::LogEvent(kImpressionEvent, {{"ad_platform", kAdPlatform},
                                                           {"ad_source", data->adNetwork},
                                                           {"ad_unit_name", data->instanceName},
                                                           {"ad_format", data->adUnit},
                                                           {"currency", "USD"},
                                                           {"value", value.str()}});
}

}  // namespace Ads
