#pragma once
#include <string>

// Where an advert is shown; each value is also the placement's name at the advert network.
enum class AdsPlacement {
    GetGoldOnPanelClickRewarded = 0,
    BoostedDailyGiftRewarded = 1,
    DailyChallengeRewarded = 2,
    WinGameInterstitial = 3,
    BoostedWinGameRewardRewarded = 4,
    GamePlayBanner = 5,
};

// The member name of placement, which is also its name at the network; "" for any other value.
inline std::string AdsPlacementName(AdsPlacement placement) {
    switch (placement) {
        case AdsPlacement::GetGoldOnPanelClickRewarded: return "GetGoldOnPanelClickRewarded";
        case AdsPlacement::BoostedDailyGiftRewarded: return "BoostedDailyGiftRewarded";
        case AdsPlacement::DailyChallengeRewarded: return "DailyChallengeRewarded";
        case AdsPlacement::WinGameInterstitial: return "WinGameInterstitial";
        case AdsPlacement::BoostedWinGameRewardRewarded: return "BoostedWinGameRewardRewarded";
        case AdsPlacement::GamePlayBanner: return "GamePlayBanner";
    }
    return "";
}
