/*
 * Runs the scene's adverts through one mediation module, which serves at once as banner,
 * interstitial and rewarded controller. Awake builds it and starts the first loads, Update hands
 * it the current house messages, and OnDestroy disposes of it. ShowAd wraps the caller's hook in
 * the two static events, while a rewarded video runs as a routine that waits on a result shared
 * with the module's callback.
 */
#include "game/services/AdsShower.h"

#include "engine/core/Log.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/GameToast.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/DailyGiftPopup.h"
#include "platform/AdNetwork.h"

namespace {

constexpr const char* kWatchToTheEnd = "Watch to the end to collect";

}  // namespace

// The module has to exist and be initialized before the counters are reset, because each setter at
// once asks it for an interstitial. The three controller pointers are borrowed; mediationModule_
// keeps the ownership.
void AdsShower::Awake() {
    mediationModule_ = std::make_unique<Ads::MediationAdsModule>();
    BannerAdController = mediationModule_.get();
    InterstitialAdController = mediationModule_.get();
    RewardedVideoAdController = mediationModule_.get();
    mediationModule_->Initialize();
    SetGameEndCount(0);
    SetGameStartCount(0);
    LoadAd(AdType::Banner);
}

void AdsShower::Update() {
    if (mediationModule_ != nullptr) mediationModule_->SetHouseMessages(CurrentHouseMessages());
}

// Without a session only the packs message remains, so the list is never empty.
std::vector<std::string> AdsShower::CurrentHouseMessages() {
    std::vector<std::string> current;
    if (GameManager::Exists()) {
        const GameManager& session = *GameManager::Instance();
        if (DailyGiftPopup::IsDue(session)) current.emplace_back(platform::AdNetwork::kGiftMessage);
        if (DailyChallenge::IsUnlocked(session)) current.emplace_back(platform::AdNetwork::kChallengeMessage);
    }
    current.emplace_back(platform::AdNetwork::kPacksMessage);
    return current;
}

void AdsShower::OnDestroy() {
    if (mediationModule_ != nullptr) mediationModule_->Dispose();
}

void AdsShower::OnApplicationPause(bool paused) { platform::AdNetwork::OnApplicationPause(paused); }

void AdsShower::ShowAd(AdType type, AdsPlacement placement, const Hook& onAdsClosed) {
    // On this early return onAdsClosed does not run, so a caller cannot count on it to go on.
    if (isNoAds || mediationModule_ == nullptr) return;
    switch (type) {
        case AdType::Interstitial:
            engine::Log::Info("[ADS] trying to show ads: " + AdTypeName(type) + ", " + AdsPlacementName(placement));
            InterstitialAdController->SetOnBeforeShowAds([] { OnBeforeShowAds.Invoke(); });
            // The hook is captured by copy because the advert may close after this call has
            // returned.
            InterstitialAdController->SetOnAfterShowAds([onAdsClosed] {
                OnAfterShowAds.Invoke();
                if (onAdsClosed) onAdsClosed();
            });
            InterstitialAdController->ShowInterstitial(placement);
            break;
        case AdType::Banner:
            BannerAdController->ShowBanner();
            break;
        case AdType::Rewarded:
            break;
    }
}

void AdsShower::CheckToShowAd() {
    if (InterstitialAdController != nullptr) InterstitialAdController->LoadInterstitial();
}

void AdsShower::LoadAd(AdType type) {
    if (isNoAds || mediationModule_ == nullptr) return;
    if (type == AdType::Banner) BannerAdController->LoadBanner();
    if (type == AdType::Interstitial) InterstitialAdController->LoadInterstitial();
}

void AdsShower::HideAd(AdType type) {
    if (type == AdType::Banner && BannerAdController != nullptr) BannerAdController->HideBanner();
}

bool AdsShower::IsInterstitialAvailable(AdsPlacement placement) {
    return InterstitialAdController != nullptr && InterstitialAdController->IsInterstitialAvailable(placement);
}

bool AdsShower::IsRewardedAvailable(AdsPlacement placement) {
    return RewardedVideoAdController != nullptr && RewardedVideoAdController->IsRewardedVideoAvailable(placement);
}

bool AdsShower::RewardedReady(AdsPlacement placement) {
    AdsShower* ads = Instance();
    return ads != nullptr && ads->IsRewardedAvailable(placement);
}

engine::Routine AdsShower::WatchRewardedVideo(AdsPlacement placement, std::shared_ptr<std::optional<bool>> earned) {
    const engine::Ref<AdsShower> ads = Instance();
    // The instance is used without a null test, which is why RewardedReady has to hold first. The
    // callback owns a share of earned, so the result has a place to go even if this routine has
    // ended.
    ads->RewardedVideoAdController->ShowRewardVideo([earned](bool result) { *earned = result; }, placement);
    while (!earned->has_value()) co_await engine::NextFrame();
    // The first star reads the shared pointer, the second the optional. The instance is tested
    // again because frames may have passed during the wait.
    if (!**earned && ads && ads->mediationModule_->RewardedClosedEarly()) GameToast::Say(kWatchToTheEnd);
}

void AdsShower::SetGameStartCount(int count) {
    gameStartCount_ = count;
    CheckToShowAd();
}

void AdsShower::SetGameEndCount(int count) {
    gameEndCount_ = count;
    CheckToShowAd();
}
