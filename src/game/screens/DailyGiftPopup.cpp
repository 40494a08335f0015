/*
 * Runs the daily gift from the tap on the box to the payment. The tap draws an amount, records the
 * day and stores the amount under kPendingKey; a timer then opens the panel, where CountUp enables
 * the plain and the doubled choice. A paid choice goes through PayAndClose, which pays and removes
 * the key in one batch. A key that survives a quit is settled by PayPendingGift, so the key marks
 * exactly the gifts that were opened but not yet settled.
 */
#include "game/screens/DailyGiftPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Timer.h"
#include "game/framework/UIAnimation.h"
#include "game/hints/UIParticleSystem.h"
#include "game/screens/SoundManager.h"
#include "game/services/AdsShower.h"
#include "game/services/MonitoringActions.h"

namespace {

void SetUsable(engine::CanvasGroup* group, bool usable) {
    if (group == nullptr) return;
    group->blocksRaycasts = usable;
    group->interactable = usable;
}

}  // namespace

void DailyGiftPopup::OnShowing(const Values* /*inData*/) { MonitoringActions::EventDailyGift(); }

std::optional<int> DailyGiftPopup::Draw(const std::vector<int>& amounts) {
    if (amounts.empty()) return std::nullopt;
    const int count = static_cast<int>(amounts.size());
    // The upper bound is exclusive: 5 amounts give Range(0, 4), indices 0 to 3. For a single
    // amount std::max lifts the bound from 0 to 1, which leaves index 0.
    return amounts[static_cast<size_t>(engine::Random::Range(0, std::max(count - 1, 1)))];
}

void DailyGiftPopup::OnEventGiftClicked() {
    GameManager* session = GameManager::Instance();
    // Drawn before anything is stored, so that an empty list neither takes the day nor leaves a
    // pending amount.
    const std::optional<int> drawn = Draw(session->rewardDailyGifts);
    if (!drawn) {
        engine::Log::Warning("DailyGiftPopup: no gift amounts to draw from; the gift stays due");
        SetUsable(giftContainerGroup.Get(), false);
        Hide(false);
        return;
    }
    MonitoringActions::EventTakeDailyGift();
    boxOpened_ = true;
    goldEarn = *drawn;
    {
        // The day taken and the amount owed land together.
        engine::Prefs::Batch batch;
        DataInGame& record = *session->GetDataInGame();
        const engine::DateTime today = engine::Clock::Now();
        record.dayGift = today.day;
        record.monthGift = today.month;
        record.yearGift = today.year;
        session->SaveData();
        engine::Prefs::SetInt(kPendingKey, goldEarn);
    }

    // A second tap during the fade would draw again and overwrite the pending amount.
    SetUsable(giftContainerGroup.Get(), false);
    PlayOpening();
    if (giftContainer) UIAnimation::Alpha(giftContainer.Get(), 0.0f, kBoxFadeTime)->Play();
    // kPanelDelay equals kBoxFadeTime, so the panel starts to appear when the box has faded out.
    Timer::Schedule(this, kPanelDelay, [this] { OpenPanel(); });
}

bool DailyGiftPopup::IsDue(const GameManager& session) {
    if (session.GiftDayHasPassed()) return true;
    const PopupManager* popups = PopupManager::instance.Get();
    // The cast gives null for a missing popup as well as for one of another type, and the check
    // below covers both.
    const auto* gift = popups != nullptr ? dynamic_cast<const DailyGiftPopup*>(popups->GetPopupById(kId)) : nullptr;
    return gift != nullptr && gift->IsShowing() && !gift->boxOpened_;
}

void DailyGiftPopup::PlayOpening() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundPlayOneShot(kOpenSound);
    if (giftOpenAnimation) giftOpenAnimation->Play();
    if (giftOpenEffect) UIParticleSystem::PlayAll(*giftOpenEffect);
}

void DailyGiftPopup::OpenPanel() {
    if (giftInfor) UIAnimation::Alpha(giftInfor.Get(), 1.0f, kPanelFadeTime)->Play();
    // Counting takes 0.15 s and the fade 0.2 s, so the buttons can be pressed shortly before the
    // panel is fully opaque.
    StartRoutine(CountUp());
}

engine::Routine DailyGiftPopup::CountUp() {
    for (float elapsed = 0.0f; elapsed < kPanelUsableDelay; elapsed += engine::Time::deltaTime) {
        // Proportional to the time passed: 50 gold after 0.06 of 0.15 s shows 20.
        if (rewardText) rewardText->text = std::to_string(std::lround(static_cast<float>(goldEarn) * elapsed / kPanelUsableDelay));
        co_await engine::NextFrame();
    }
    // The loop ends without having shown the full amount, so the exact one is written here.
    if (rewardText) rewardText->text = std::to_string(goldEarn);
    SetUsable(giftInforGroup.Get(), true);
}

void DailyGiftPopup::OnEarnReward() {
    // Both choices go off before the payment; otherwise a second press in the time before the
    // close would pay again.
    VisibleButtonDaily(false);
    PayAndClose(goldEarn, btn_noTks);
}

void DailyGiftPopup::OnEarnx2Reward() { engine::Async::Run(EarnX2Reward(this)); }

engine::Routine DailyGiftPopup::EarnX2Reward(engine::Ref<DailyGiftPopup> popup) {
    MonitoringActions::EventTakeX2DailyGift();
    // Checked before the buttons go off, so that without a video the player can still take the
    // plain reward.
    if (!AdsShower::RewardedReady(RewardedAdsId)) co_return;
    const auto result = std::make_shared<std::optional<bool>>();
    popup->VisibleButtonDaily(false);
    co_await AdsShower::WatchRewardedVideo(RewardedAdsId, result);
    // If the popup went away during the video, the key stays stored and the plain amount remains
    // owed.
    if (!popup) co_return;
    if (**result) {
        popup->PayAndClose(2 * popup->goldEarn, popup->btn_x2Reward);
    } else {
        // The player chose the advert and left it: the gift ends unpaid.
        engine::Prefs::DeleteKey(kPendingKey);
        popup->ScheduleClose();
    }
}

void DailyGiftPopup::PayAndClose(int gold, const engine::Ref<engine::Button>& from) {
    const engine::Vector3 position = from ? from->transform->GetPosition() : engine::Vector3{};
    {
        // One batch for the gold and the key: stored apart, a quit between the two could pay the
        // gift twice or lose it.
        engine::Prefs::Batch batch;
        GameManager::Instance()->EarnRewardGold(gold, position);
        engine::Prefs::DeleteKey(kPendingKey);
    }
    ScheduleClose();
}

void DailyGiftPopup::PayPendingGift(GameManager& session, const std::vector<int>& amounts) {
    if (!engine::Prefs::HasKey(kPendingKey)) return;
    const bool integer = GameManager::StoredAsInteger(kPendingKey);
    const int pending = engine::Prefs::GetInt(kPendingKey, 0);
    engine::Prefs::Batch batch;
    // The stored value must be an integer and one of the amounts: with 10, 20 and 30 on offer, 20
    // is paid and 25 is dropped. The amount is kept undoubled, so a doubled one is not expected
    // here.
    if (!integer || std::find(amounts.begin(), amounts.end(), pending) == amounts.end()) {
        const std::string held = integer ? std::to_string(pending) + ", which is no gift amount" : "no integer";
        engine::Log::Warning(std::string("DailyGiftPopup: '") + kPendingKey + "' holds " + held + "; dropped, kept as '" +
                             GameManager::KeepAside(kPendingKey) + "'");
    } else {
        engine::Log::Info("DailyGiftPopup: the gift opened in an earlier run pays its " + std::to_string(pending) + " gold");
        session.UpdateGold(pending, false);
    }
    // Reached by both branches, after KeepAside has read the key, so a pending gift is settled
    // once and not at each start.
    engine::Prefs::DeleteKey(kPendingKey);
}

void DailyGiftPopup::ScheduleClose() {
    Timer::Schedule(this, kCloseDelay, [this] { Hide(false); });
}

void DailyGiftPopup::VisibleButtonDaily(bool visible) {
    // Goes through RewardedButton, which also greys the button for lack of a video; setting
    // interactable directly would bypass it.
    if (rewardedButton) rewardedButton->SetUsable(visible);
    if (btn_noTks) btn_noTks->interactable = visible;
}
