/*
 * Fills in the gold amount when the dialog opens, switches its buttons as a group, and runs the
 * advert as a coroutine that pays the gold and then closes the dialog. The buttons stay blocked
 * from the start of the video, and the next OnShowing frees them again.
 */
#include "game/screens/GetCoinsPopup.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Timer.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/services/AdsShower.h"
#include "game/services/MonitoringActions.h"
#include "game/services/UserDataStorage.h"

void GetCoinsPopup::OnShowing(const Values* /*inData*/) {
    if (rewardText) rewardText->text = std::to_string(GameManager::Instance()->GOLD_REWARD_FREE_COIN);
    MonitoringActions::EventGetCoins();
    VisibleButtonDaily(true);
}

// The flag decides whether the buttons respond, not whether they are seen. Which ones are seen
// follows the shop switch: on gives btn_shop and btn_noTks, off gives btn_noTksBottom alone.
void GetCoinsPopup::VisibleButtonDaily(bool visible) {
    const bool shop = DataModel::UserDataStorage::IsShopBtnOnScreenGetCoins();
    if (btn_shop) btn_shop->gameObject->SetActive(shop);
    if (btn_noTks) btn_noTks->gameObject->SetActive(shop);
    if (btn_noTksBottom) btn_noTksBottom->gameObject->SetActive(!shop);
    for (const engine::Ref<engine::Button>& button : {btn_shop, btn_noTks, btn_noTksBottom}) {
        if (button) button->interactable = visible;
    }
    if (rewardedButton) rewardedButton->SetUsable(visible);
}

void GetCoinsPopup::OnEarnReward() { engine::Async::Run(EarnReward(this)); }

engine::Routine GetCoinsPopup::EarnReward(engine::Ref<GetCoinsPopup> popup) {
    if (!AdsShower::RewardedReady(RewardedAdsId)) co_return;
    const auto result = std::make_shared<std::optional<bool>>();
    popup->VisibleButtonDaily(false);
    co_await AdsShower::WatchRewardedVideo(RewardedAdsId, result);
    // The dialog may be gone by the time the video ends, so the Ref is tested before any member is
    // touched.
    if (!popup) co_return;

    GameManager* session = GameManager::Instance();
    // A false result pays nothing, but the dialog still closes below.
    if (**result && session != nullptr) {
        const engine::Vector3 from = popup->btn_reward ? popup->btn_reward->transform->GetPosition() : engine::Vector3{};
        session->EarnRewardGold(session->GOLD_REWARD_FREE_COIN, from);
    }
    GetCoinsPopup* self = popup.Get();
    Timer::Schedule(self, kCloseDelay, [self] { self->Hide(false); });
}

void GetCoinsPopup::ShowShopPopup() {
    Hide(false);
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(BuyCoinsPopup::kId);
}
