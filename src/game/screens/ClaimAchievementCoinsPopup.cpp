/*
 * Shows one claimable achievement step and pays its gold on the first press. OnShowing resolves
 * the kind from the popup's values and copies the entry; OnClaim passes that kind to the
 * achievements screen, which decides whether there is still something to claim, and then pays the
 * gold and schedules the close.
 */
#include "game/screens/ClaimAchievementCoinsPopup.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/framework/Timer.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/services/MonitoringActions.h"

void ClaimAchievementCoinsPopup::OnShowing(const Values* inData) {
    claimed_ = false;
    AchievementScreenObj* screen = AchievementScreenObj::instance.Get();
    const std::optional<AchievementsType> kind =
        inData != nullptr && !inData->empty() ? ParseAchievementsType(ValueText(inData->front())) : std::nullopt;
    const AchievementData* current = kind && screen != nullptr ? screen->GetCurrentAchievement(*kind) : nullptr;
    if (current == nullptr || !current->achievementObject.Claimable()) {
        Hide(false);
        return;
    }
    // A copy, because a claim moves the screen's entry on to the next step while this dialog is
    // still visible.
    data = *current;
    if (amountCoinsText) amountCoinsText->text = std::to_string(data.goldReward);
    if (infoText) infoText->text = data.achievementObject.inforAchievement;
    MonitoringActions::ScreenClaimAchievement();
    VisibleButtonDaily(true);
}

void ClaimAchievementCoinsPopup::OnClaim() {
    // The first press claims; the button stops taking touches until the dialog closes.
    if (claimed_) return;
    claimed_ = true;
    VisibleButtonDaily(false);
    AchievementScreenObj* screen = AchievementScreenObj::instance.Get();
    std::optional<AchievementData> claimed;
    {
        // The claim and its gold land in the store together.
        engine::Prefs::Batch batch;
        claimed = screen != nullptr ? screen->ClaimReward(data.Type()) : std::nullopt;
        GameManager* session = GameManager::Instance();
        // The gold comes from the entry ClaimReward returned, not from the copy shown, so a claim
        // that yields nothing pays nothing.
        if (claimed && session != nullptr) {
            session->EarnRewardGold(claimed->goldReward, btn_claim ? btn_claim->transform->GetPosition() : engine::Vector3{});
        }
    }
    // Reported after the batch's scope has ended, and skipped when nothing was claimed.
    if (claimed) MonitoringActions::EventTakeAchievementReward(*claimed);
    Timer::Schedule(this, kCloseDelay, [this] { Hide(false); });
}

void ClaimAchievementCoinsPopup::VisibleButtonDaily(bool visible) {
    if (btn_claim) btn_claim->interactable = visible;
}
