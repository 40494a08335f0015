#include "game/screens/AchievementScreenObj.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/Prefs.h"
#include "game/core/JsonArray.h"
#include "game/framework/PopupManager.h"
#include "game/services/UserDataStorage.h"

void AchievementScreenObj::SetAchievement(AchievementsType type, int addValue) {
    if (!DataModel::UserDataStorage::IsAchievementsAvailable()) return;
    if (AchievementScreenObj* screen = instance.Get()) screen->Count(type, addValue);
}

void AchievementScreenObj::Awake() {
    ScreenObj::Awake();
    instance = this;
    achievementDatas.clear();
    UpdateDataAchievement();
}

void AchievementScreenObj::Update() {
    if (achieventPopupObj && achieventPopupObj->ActiveInHierarchy()) return;
    if (datasSendPopup.empty()) return;
    const Popup::Values request{AchievementsTypeName(datasSendPopup.front())};
    datasSendPopup.pop_front();
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(kClaimPopupId, &request);
}

void AchievementScreenObj::Count(AchievementsType type, int addValue) {
    AchievementData* data = GetCurrentAchievement(type);
    const AchievementGroup* group = FindGroup(type);
    if (data == nullptr || group == nullptr || !data->isActive) return;
    AchievementObject& step = data->achievementObject;
    step.numCurrentAchievement += std::abs(addValue);
    if (step.CheckCompleteAchievement()) {
        // The last step of a ladder has no next step: nothing is queued or stored for it.
        if (step.level >= static_cast<int>(group->achievementObjects.size())) return;
        if (!step.showAchievement) {
            datasSendPopup.push_back(type);
            step.showAchievement = true;
        }
    }
    SaveDataAchievement();
}

int AchievementScreenObj::numberAchievementComplete() const {
    return static_cast<int>(std::count_if(achievementDatas.begin(), achievementDatas.end(), [](const AchievementData& data) {
        return data.achievementObject.CheckCompleteAchievement();
    }));
}

AchievementData* AchievementScreenObj::GetCurrentAchievement(AchievementsType type) {
    const auto found = std::find_if(achievementDatas.begin(), achievementDatas.end(),
                                    [type](const AchievementData& data) { return data.Type() == type; });
    return found != achievementDatas.end() ? &*found : nullptr;
}

const AchievementGroup* AchievementScreenObj::FindGroup(AchievementsType type) const {
    const auto found = std::find_if(achievementGroups.begin(), achievementGroups.end(),
                                    [type](const AchievementGroup& group) { return group.achievementsType == type; });
    return found != achievementGroups.end() ? &*found : nullptr;
}

void AchievementScreenObj::UpdateDataAchievement() {
    const std::string stored = engine::Prefs::GetString(kStoreKey);
    std::vector<AchievementData> storedDatas;
    if (!stored.empty()) {
        if (std::optional<std::vector<AchievementData>> parsed = JsonArray::FromJson<AchievementData>(stored)) storedDatas = std::move(*parsed);
    }
    achievementDatas.clear();
    for (const AchievementGroup& group : achievementGroups) {
        if (!group.isActive) continue;
        bool active = true;
        const auto& rotation = achievementTypesShowOnlyOneFromTheList;
        if (const auto inList = std::find(rotation.begin(), rotation.end(), group.achievementsType); inList != rotation.end()) {
            active = inList - rotation.begin() == currentAchievementsType;
        }
        const auto storedData = std::find_if(storedDatas.begin(), storedDatas.end(),
                                             [&group](const AchievementData& data) { return data.Type() == group.achievementsType; });
        if (storedData != storedDatas.end()) {
            storedData->isActive = active;
            achievementDatas.push_back(*storedData);
            continue;
        }
        AchievementData fresh;
        fresh.achievementsType = static_cast<int>(group.achievementsType);
        fresh.nameAchievement = group.nameAchievement;
        fresh.goldReward = group.goldReward;
        fresh.isActive = active;
        if (!group.achievementObjects.empty()) fresh.achievementObject = group.achievementObjects.front();
        achievementDatas.push_back(std::move(fresh));
    }
}

void AchievementScreenObj::SaveDataAchievement() const { engine::Prefs::SetString(kStoreKey, JsonArray::ToJson(achievementDatas)); }
