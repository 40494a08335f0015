/*
 * Counts the player's actions towards achievement steps, queues a claim dialog when a step reaches
 * its goal, and moves a kind along its ladder when the reward is claimed. Awake builds the entries
 * from the catalogue and the stored JSON. After that SetAchievement feeds Count, Update takes the
 * queue one dialog at a time, and ClaimReward advances the step. Both Count and ClaimReward store
 * the entries first and then call StateChanged, which refreshes the list and raises the event.
 * SetAchievement works through instance, so a report made before Awake is not counted.
 */
#include "game/screens/AchievementScreenObj.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/framework/PopupManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/services/MonitoringActions.h"
#include "game/services/UserDataStorage.h"

namespace {

std::string StoredLine(const std::string& problem) {
    return std::string("AchievementScreenObj: stored '") + AchievementScreenObj::kStoreKey + "' " + problem;
}

void WarnStored(const std::string& problem) { engine::Log::Warning(StoredLine(problem)); }

}  // namespace

void AchievementScreenObj::SetAchievement(AchievementsType type, int addValue) {
    if (!DataModel::UserDataStorage::IsAchievementsAvailable()) return;
    if (AchievementScreenObj* screen = instance.Get()) screen->Count(type, addValue);
}

void AchievementScreenObj::Awake() {
    ScreenObj::Awake();
    // Set before the event below is raised, so its listeners can already reach the screen.
    instance = this;
    achievementDatas.clear();
    UpdateDataAchievement();
    UpdateList();
    OnAchievementsChanged.Invoke();
}

void AchievementScreenObj::Update() {
    if (achieventPopupObj && achieventPopupObj->ActiveInHierarchy()) return;
    if (datasSendPopup.empty() || RewardOnItsWay()) return;
    const Popup::Values request{AchievementsTypeName(datasSendPopup.front())};
    // The kind leaves the queue before its dialog is asked for, so an entry is not requested again
    // on the next frame.
    datasSendPopup.pop_front();
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(kClaimPopupId, &request);
}

// A missing session or popup manager counts as nothing on its way, so it does not hold the queue
// back.
bool AchievementScreenObj::RewardOnItsWay() {
    const GameManager* session = GameManager::Instance();
    const PopupManager* popups = PopupManager::instance.Get();
    return (session != nullptr && session->GoldInFlight()) || (popups != nullptr && popups->AnyPayingOut());
}

void AchievementScreenObj::Show(bool back, bool immediate) {
    if (GameManager* session = GameManager::Instance()) session->ShowHeaderInfor({kHeader});
    if (expandableListHandler) expandableListHandler->Reset();
    if (engine::GameObject* settings = _settingsButton.Get()) settings->SetActive(false);
    if (engine::GameObject* backButton = _backButton.Get()) backButton->SetActive(true);
    ScreenObj::Show(back, immediate);
}

void AchievementScreenObj::Hide(bool back, bool immediate) {
    if (GameManager* session = GameManager::Instance()) session->ShowHeaderInfor({""});
    if (engine::GameObject* settings = _settingsButton.Get()) settings->SetActive(true);
    if (engine::GameObject* backButton = _backButton.Get()) backButton->SetActive(false);
    ScreenObj::Hide(back, immediate);
}

void AchievementScreenObj::ShowScreenAnalytics() { MonitoringActions::ScreenAchievements(); }

void AchievementScreenObj::Count(AchievementsType type, int addValue) {
    AchievementData* data = GetCurrentAchievement(type);
    if (data == nullptr || FindGroup(type) == nullptr || !data->isActive) return;
    AchievementObject& step = data->achievementObject;
    if (step.clickedReward) return;  // a finished ladder
    // Added in 64 bits and capped afterwards, since the absolute value of the lowest int, or a sum
    // near INT_MAX, would not fit an int. A report of -30 adds 30.
    const long long counted = static_cast<long long>(step.numCurrentAchievement) + std::llabs(static_cast<long long>(addValue));
    step.numCurrentAchievement = static_cast<int>(std::min<long long>(counted, INT_MAX));
    // showAchievement lets a step queue its dialog once: with a goal of 50 the report that brings
    // the total to 50 queues it, and the one that brings it to 51 does not. The flag is stored
    // with the step, so a restart does not queue it again.
    if (step.CheckCompleteAchievement() && !step.showAchievement) {
        datasSendPopup.push_back(type);
        step.showAchievement = true;
    }
    SaveDataAchievement();
    StateChanged();
}

int AchievementScreenObj::numberAchievementComplete() const {
    return static_cast<int>(std::count_if(achievementDatas.begin(), achievementDatas.end(),
                                          [](const AchievementData& data) { return data.achievementObject.Claimable(); }));
}

// The pointer leads into achievementDatas and is good only until UpdateDataAchievement rebuilds
// that vector.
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

// currentAchievementsType is a position in the list, not an AchievementsType value: at 1, the
// second kind listed is active and the others in the list are not.
bool AchievementScreenObj::IsActiveNow(AchievementsType type) const {
    const auto& rotation = achievementTypesShowOnlyOneFromTheList;
    const auto inList = std::find(rotation.begin(), rotation.end(), type);
    return inList == rotation.end() || inList - rotation.begin() == currentAchievementsType;
}

// Starts from what is stored, then walks the catalogue, so the catalogue decides which entries
// exist and in what order. The first loop only reports unknown kinds; they drop out because the
// second loop never copies them. Calling this discards any change to achievementDatas that has not
// been saved.
void AchievementScreenObj::UpdateDataAchievement() {
    StoredRepair repair = StoredRepair::None;
    const std::vector<AchievementData> storedDatas = ReadStored(repair);
    for (const AchievementData& stored : storedDatas) {
        if (FindGroup(stored.Type()) == nullptr) {
            WarnStored("holds kind " + std::to_string(stored.achievementsType) + ", not in the catalogue; dropped");
            repair = StoredRepair::KeepAsideAndStore;
        }
    }
    achievementDatas.clear();
    for (const AchievementGroup& group : achievementGroups) {
        if (!group.isActive) continue;
        // If the store holds a kind twice, the first entry is used.
        const auto storedData = std::find_if(storedDatas.begin(), storedDatas.end(),
                                             [&group](const AchievementData& data) { return data.Type() == group.achievementsType; });
        AchievementData data = storedData != storedDatas.end() ? Repaired(group, *storedData, repair) : Fresh(group);
        // Worked out anew from the list position, so the stored flag has no effect here.
        data.isActive = IsActiveNow(group.achievementsType);
        achievementDatas.push_back(std::move(data));
    }
    // Must come before the save, which writes over the same key.
    if (repair == StoredRepair::KeepAsideAndStore) WarnStored("as it was is kept as '" + GameManager::KeepAside(kStoreKey) + "'");
    if (repair != StoredRepair::None) SaveDataAchievement();
}

std::vector<AchievementData> AchievementScreenObj::ReadStored(StoredRepair& repair) {
    // The kind of value is checked before it is read as text. The value is kept aside right here,
    // so repair needs only Store.
    if (const std::string held = GameManager::HeldInsteadOfText(kStoreKey); !held.empty()) {
        repair = StoredRepair::Store;
        WarnStored("is " + held + ", not a record; kept as '" + GameManager::KeepAside(kStoreKey) + "'");
        return {};
    }
    const std::string stored = engine::Prefs::GetString(kStoreKey);
    // No text means no entries and leaves repair as it was, so fresh entries are first written by
    // a count or a claim.
    if (stored.empty()) return {};
    engine::JsonRecord::Unread unread;
    using Stored = JsonArray::Wrapper<AchievementData>;
    std::optional<Stored> parsed = engine::JsonRecord::Parse<Stored>(stored, unread);
    if (!parsed) {
        repair = StoredRepair::Store;
        WarnStored("is unreadable; kept as '" + GameManager::KeepAside(kStoreKey) + "'");
        return {};
    }
    // Some members were replaced by defaults, but the rest is used. The original text is still
    // under the key, and the caller keeps it aside once all repairs are known.
    if (!unread.empty()) repair = StoredRepair::KeepAsideAndStore;
    for (const std::string& member : unread) WarnStored("member '" + member + "' is unreadable; read as its default");
    return std::move(parsed->private_ad);
}

// A group without steps keeps the default step, whose level 0 makes StepAfter return it unchanged.
AchievementData AchievementScreenObj::Fresh(const AchievementGroup& group) {
    AchievementData data;
    data.achievementsType = static_cast<int>(group.achievementsType);
    data.nameAchievement = group.nameAchievement;
    data.goldReward = group.goldReward;
    if (!group.achievementObjects.empty()) data.achievementObject = group.achievementObjects.front();
    return data;
}

AchievementData AchievementScreenObj::Repaired(const AchievementGroup& group, const AchievementData& stored, StoredRepair& repair) {
    // Name and gold come from the catalogue, not the store, so an edited catalogue also reaches
    // players with stored progress.
    AchievementData data = Fresh(group);
    const int steps = static_cast<int>(group.achievementObjects.size());
    if (steps == 0) return data;
    const std::string kind = AchievementsTypeName(group.achievementsType);
    const AchievementObject& from = stored.achievementObject;
    // Levels count from 1: in a ladder of 3, a stored 0 becomes 1 and a stored 5 becomes 3. The
    // early return above ensures steps is at least 1, as std::clamp needs a lower bound no higher
    // than the upper one.
    const int level = std::clamp(from.level, 1, steps);
    if (level != from.level) {
        WarnStored(kind + " step " + std::to_string(from.level) + " is outside its ladder of " + std::to_string(steps) + "; read as " +
                   std::to_string(level));
        repair = StoredRepair::KeepAsideAndStore;
    }
    AchievementObject& step = data.achievementObject;
    // Replaces the whole step, text and goal included, so the stored progress and flags have to be
    // copied in after it.
    step = group.achievementObjects[static_cast<size_t>(level - 1)];
    step.numCurrentAchievement = std::max(from.numCurrentAchievement, 0);
    if (from.numCurrentAchievement < 0) {
        WarnStored(kind + " progress " + std::to_string(from.numCurrentAchievement) + " is negative; read as 0");
        repair = StoredRepair::KeepAsideAndStore;
    }
    step.clickedReward = from.clickedReward;
    step.showAchievement = from.showAchievement;
    // The steps before counted at least the goal of the one before; a state stored before the
    // count was carried on from step to step holds none, and is read as that goal.
    const int least = level > 1 ? group.achievementObjects[static_cast<size_t>(level - 2)].numRequestComplete : 0;
    step.numCountedBefore = from.numCountedBefore;
    // With goals 10 and 50, step 2 needs at least 10 before it: a stored 12 stays and a stored 7
    // becomes 10. The first step has nothing before it, so any value but 0 becomes 0.
    if (level > 1 ? from.numCountedBefore < least : from.numCountedBefore != 0) {
        const std::string problem = kind + " count before step " + std::to_string(level) + " is " +
                                    std::to_string(from.numCountedBefore) + "; read as " + std::to_string(least);
        if (level > 1 && from.numCountedBefore == 0) {
            engine::Log::Info(StoredLine(problem + ", as stored before counts were carried on"));
            // The enum runs from mildest to strongest, so max keeps a KeepAsideAndStore raised
            // earlier.
            repair = std::max(repair, StoredRepair::Store);
        } else {
            WarnStored(problem);
            repair = StoredRepair::KeepAsideAndStore;
        }
        step.numCountedBefore = least;
    }
    // Only the last step stays once claimed.
    if (step.clickedReward && level < steps) {
        WarnStored(kind + " step " + std::to_string(level) + " is claimed but not left; read as the next step");
        // Has to follow the repair of numCountedBefore, because StepAfter carries the step's total
        // on.
        step = StepAfter(group, step);
        repair = StoredRepair::KeepAsideAndStore;
    }
    return data;
}

void AchievementScreenObj::SaveDataAchievement() const { engine::Prefs::SetString(kStoreKey, JsonArray::ToJson(achievementDatas)); }

void AchievementScreenObj::UpdateList() {
    engine::RectTransform* container = achievementListContainer.Get();
    engine::ScrollRect* scroll = achievementScrollRect.Get();
    if (container == nullptr || scroll == nullptr) return;
    // Inactive kinds keep their entry and progress but get no row.
    std::vector<AchievementData> shown;
    std::copy_if(achievementDatas.begin(), achievementDatas.end(), std::back_inserter(shown),
                 [](const AchievementData& data) { return data.isActive; });
    if (expandableListHandler && expandableListHandler->ReplaceDataObjects(shown)) return;
    // Another number of rows: the list is made again over an empty content.
    expandableListHandler.reset();
    for (size_t i = 0; i < container->gameObject->ChildCount(); ++i) engine::Destroy(container->gameObject->GetChild(i));
    expandableListHandler = std::make_unique<ExpandableListHandler<AchievementData>>(
        std::move(shown), TemplateRegistry::Instance()->achievementItemTemplate, container, scroll, expandAnimDuration);
    expandableListHandler->Setup();
}

AchievementData& AchievementScreenObj::LoadNextAchievement(AchievementData& data) const {
    if (const AchievementGroup* group = FindGroup(data.Type())) data.achievementObject = StepAfter(*group, data.achievementObject);
    return data;
}

// Levels count from 1 and the vector from 0, so the entry at index level is the next step: from
// level 1 of 3 it takes index 1. Level 3, or a level below 1, returns the step unchanged. With 4
// before and 8 counted on a goal of 10, the next step starts with 12 before it.
AchievementObject AchievementScreenObj::StepAfter(const AchievementGroup& group, const AchievementObject& step) {
    const int level = step.level;
    if (level < 1 || level >= static_cast<int>(group.achievementObjects.size())) return step;
    AchievementObject next = group.achievementObjects[static_cast<size_t>(level)];
    // A step left behind counted at least its goal.
    next.numCountedBefore = static_cast<int>(std::min<long long>(std::max<long long>(step.Total(), step.numRequestComplete), INT_MAX));
    return next;
}

std::optional<AchievementData> AchievementScreenObj::ClaimReward(AchievementsType type) {
    AchievementData* data = GetCurrentAchievement(type);
    if (data == nullptr || !data->achievementObject.Claimable()) return std::nullopt;
    // Marked before moving on, so that a last step, which stays in place, remains claimed and is
    // not counted or paid again. Any other step is replaced by the next catalogue entry.
    data->achievementObject.clickedReward = true;
    // A copy, because the next line replaces the step and the rebuild further down clears the
    // vector that data points into.
    const AchievementData claimed = *data;
    LoadNextAchievement(*data);
    // Must precede UpdateDataAchievement, which reads the entries back from the store and would
    // otherwise bring back the unclaimed step.
    SaveDataAchievement();
    const auto& rotation = achievementTypesShowOnlyOneFromTheList;
    if (const auto inList = std::find(rotation.begin(), rotation.end(), type); inList != rotation.end()) {
        // In a list of three, claiming position 0 hands over to 1, and claiming position 2 gives 3
        // % 3 = 0, the first again.
        currentAchievementsType = static_cast<int>((inList - rotation.begin() + 1) % static_cast<long>(rotation.size()));
        UpdateDataAchievement();
        // Stores the active flags as they stand after the handover.
        SaveDataAchievement();
    }
    StateChanged();
    return claimed;
}

void AchievementScreenObj::StateChanged() {
    UpdateList();
    OnAchievementsChanged.Invoke();
}
