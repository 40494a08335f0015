#pragma once
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/ScreenObj.h"
#include "game/screens/AchievementData.h"
#include "game/screens/AchievementGroup.h"
#include "game/screens/AchievementsType.h"

// The achievements: the live state of every active kind, counted from the game's reports, stored
// under "achievement", and the queue of claim dialogs that opens them one after another. The whole
// feature follows the achievements switch: while it is off nothing is counted.
class AchievementScreenObj : public ScreenObj {
public:
    static constexpr const char* kStoreKey = "achievement";
    static constexpr const char* kClaimPopupId = "claimachievementcoins";

    // The screen, set when it wakes.
    static inline engine::Ref<AchievementScreenObj> instance;

    // The catalogue, authored with the scene.
    std::vector<AchievementGroup> achievementGroups;
    // One entry per active kind of the catalogue, in catalogue order.
    std::vector<AchievementData> achievementDatas;
    // Kinds of which only the one at currentAchievementsType is active.
    std::vector<AchievementsType> achievementTypesShowOnlyOneFromTheList;
    int currentAchievementsType = 0;
    // The claim dialog; the queue waits while it is up.
    engine::Ref<engine::GameObject> achieventPopupObj;
    // The claim dialogs to open, oldest first.
    std::deque<AchievementsType> datasSendPopup;

    // Reports addValue (counted by its absolute value) on the current step of type. Does nothing
    // while the switch is off, without the screen, or for a kind not in the catalogue or inactive.
    static void SetAchievement(AchievementsType type, int addValue);

    void Awake() override;
    // Opens the oldest queued claim dialog once none is up.
    void Update() override;

    // Entries, active or not, whose current step has reached its goal.
    int numberAchievementComplete() const;
    // The first entry of that kind, or null.
    AchievementData* GetCurrentAchievement(AchievementsType type);
    // Rebuilds achievementDatas from the catalogue and the stored state.
    void UpdateDataAchievement();
    void SaveDataAchievement() const;

private:
    void Count(AchievementsType type, int addValue);
    const AchievementGroup* FindGroup(AchievementsType type) const;
};
