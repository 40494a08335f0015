/*
 * Fills one row of the achievements list from a record and asks for the claim dialog of its kind
 * on a tap. Setup keeps a copy of the record, and OnClickReward reads that copy, so the row
 * answers for the state it was last set up with.
 */
#include "game/screens/AchievementItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/PopupManager.h"
#include "game/screens/AchievementScreenObj.h"

void AchievementItem::Setup(const AchievementData& record, bool /*isExpanded*/) {
    data = record;
    const AchievementObject& step = data.achievementObject;
    if (nameText) nameText->text = data.nameAchievement;
    const auto picture = std::find_if(kindPictures.begin(), kindPictures.end(),
                                      [this](const KindPicture& candidate) { return candidate.kind == data.Type(); });
    // A kind with no entry in kindPictures keeps the disc and icon the row had before.
    if (picture != kindPictures.end()) {
        if (kindDisc) kindDisc->color = picture->disc;
        if (kindIcon) kindIcon->sprite = picture->icon;
    }
    if (goldReward) goldReward->text = std::to_string(data.goldReward);
    if (inforText) inforText->text = step.inforAchievement;
    if (proccessText) proccessText->text = std::to_string(step.GetCurrentAchievement()) + "/" + std::to_string(step.numRequestComplete);
    if (buttonClaim) {
        buttonClaim->interactable = step.Claimable();
        buttonClaim->gameObject->SetActive(step.Claimable());
    }
    if (engine::GameObject* finished = finishedObj.Get()) finished->SetActive(step.clickedReward);
    // With 30 counted towards 50 the bar fills to 0.6. The count is capped at the goal, so the bar
    // does not pass 1. A goal of 0 or less shows a full bar instead of dividing by it.
    if (proccessImage) {
        proccessImage->fillAmount = step.numRequestComplete > 0
                                        ? static_cast<float>(step.GetCurrentAchievement()) / static_cast<float>(step.numRequestComplete)
                                        : 1.0f;
    }
}

void AchievementItem::Collapsed() { transform->localScale = {1.0f, 1.0f}; }

void AchievementItem::Removed() {
    if (proccessImage) proccessImage->fillAmount = 0.0f;
    transform->localScale = {1.0f, 1.0f};
}

void AchievementItem::OnClickReward() {
    if (data.achievementObject.clickedReward) return;
    const Popup::Values request{AchievementsTypeName(data.Type())};
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(AchievementScreenObj::kClaimPopupId, &request);
}
