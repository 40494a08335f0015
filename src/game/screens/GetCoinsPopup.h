#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"
#include "game/services/AdsPlacement.h"
#include "game/services/RewardedButton.h"

// The free-coins dialog (popup "getcoins"): GOLD_REWARD_FREE_COIN gold for a rewarded advert, and,
// while the remote shop switch is on, the way to the coin shop.
class GetCoinsPopup : public Popup {
public:
    static constexpr const char* kId = "getcoins";
    static constexpr AdsPlacement RewardedAdsId = AdsPlacement::GetGoldOnPanelClickRewarded;
    // From the reward to the close.
    static constexpr float kCloseDelay = 0.3f;

    engine::Ref<engine::Text> rewardText;
    // The advert; where the gold flies from.
    engine::Ref<engine::Button> btn_reward;
    // Greys btn_reward while no video is available.
    engine::Ref<RewardedButton> rewardedButton;
    engine::Ref<engine::Button> btn_shop;
    // The side close button beside the shop button, and the bottom one without it.
    engine::Ref<engine::Button> btn_noTks;
    engine::Ref<engine::Button> btn_noTksBottom;

    void OnShowing(const Values* inData) override;

    void VisibleButtonDaily(bool visible);
    // Nothing happens without an available rewarded video.
    void OnEarnReward();
    // Hides this dialog and opens the coin shop.
    void ShowShopPopup();

private:
    static engine::Routine EarnReward(engine::Ref<GetCoinsPopup> popup);
};
