#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"
#include "game/services/AdsPlacement.h"
#include "game/services/RewardedButton.h"

class GameManager;

// The daily gift (popup "gift"): a closed box that opens on a tap and pays an amount drawn from
// the session's rewardDailyGifts, doubled for a rewarded advert. The tap opens the box with a
// sound, its opening animation and a burst; the amount counts up as the opened gift comes in. The day's gift counts as taken
// from the tap on; an amount shown and not yet chosen is kept until it is paid, so a quit before the
// choice pays it plainly at the next start.
class DailyGiftPopup : public Popup {
public:
    static constexpr const char* kId = "gift";
    // The amount of an opened gift not yet paid.
    static constexpr const char* kPendingKey = "DailyGiftPending";
    static constexpr AdsPlacement RewardedAdsId = AdsPlacement::BoostedDailyGiftRewarded;
    static constexpr const char* kOpenSound = "gift_open";
    // The box fades out, then the panel fades in while the amount counts up from 0 and, once it
    // stands, takes touches.
    static constexpr float kBoxFadeTime = 0.3f;
    static constexpr float kPanelDelay = 0.3f;
    static constexpr float kPanelFadeTime = 0.2f;
    static constexpr float kPanelUsableDelay = 0.15f;
    // From a choice to the close.
    static constexpr float kCloseDelay = 0.3f;

    // The closed box and the opened-gift panel, each with its opacity group.
    engine::Ref<engine::GameObject> giftContainer;
    engine::Ref<engine::CanvasGroup> giftContainerGroup;
    engine::Ref<engine::GameObject> giftInfor;
    engine::Ref<engine::CanvasGroup> giftInforGroup;
    // The box's opening, played at the tap, and the burst it throws out.
    engine::Ref<engine::Animation> giftOpenAnimation;
    engine::Ref<engine::GameObject> giftOpenEffect;
    // The doubled and the plain reward; the gold flies from the one pressed.
    engine::Ref<engine::Button> btn_x2Reward;
    engine::Ref<engine::Button> btn_noTks;
    // Greys btn_x2Reward while no video is available.
    engine::Ref<RewardedButton> rewardedButton;
    engine::Ref<engine::Text> rewardText;
    // The amount drawn at the tap.
    int goldEarn = 0;

    void OnShowing(const Values* inData) override;
    // The tap on the box. Without an amount to draw the gift stays due and the popup closes.
    void OnEventGiftClicked();
    // The plain reward.
    void OnEarnReward();
    // The doubled reward; nothing happens without an available rewarded video.
    void OnEarnx2Reward();
    void VisibleButtonDaily(bool visible);

    // The day's gift waits: a day has passed since the last one, or the popup shows its box unopened.
    static bool IsDue(const GameManager& session);

    // An entry of amounts drawn uniformly, the last one never when there are two or more;
    // nullopt for an empty list.
    static std::optional<int> Draw(const std::vector<int>& amounts);
    // Pays the amount of a gift opened in an earlier run and left unchosen; a stored amount that no
    // gift of amounts can be is dropped with a warning, and kept aside as stored.
    static void PayPendingGift(GameManager& session, const std::vector<int>& amounts);

private:
    static engine::Routine EarnX2Reward(engine::Ref<DailyGiftPopup> popup);
    void PlayOpening();
    // Fades the panel in and counts the amount up over kPanelUsableDelay, then makes it usable.
    void OpenPanel();
    engine::Routine CountUp();
    void PayAndClose(int gold, const engine::Ref<engine::Button>& from);
    void ScheduleClose();

    bool boxOpened_ = false;
};
