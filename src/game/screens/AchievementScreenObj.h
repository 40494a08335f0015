#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ExpandableListHandler.h"
#include "game/framework/ScreenObj.h"
#include "game/screens/AchievementData.h"
#include "game/screens/AchievementGroup.h"
#include "game/screens/AchievementsType.h"

// The achievements screen "achievements": the live state of every active kind, counted from the
// game's reports, stored under "achievement", listed with its progress, and the queue of claim
// dialogs that opens them one after another on any screen. The whole feature follows the
// achievements switch: while it is off nothing is counted.
//
// A step's goal is the player's total of its kind ("Play 50 levels"): a claim carries the count on
// to the next step. A ladder's last step counts and pays like the others; once claimed the ladder
// is finished: it stays on that step, claimed, and counts no more.
class AchievementScreenObj : public ScreenObj {
public:
    static constexpr const char* kId = "achievements";
    static constexpr const char* kStoreKey = "achievement";
    static constexpr const char* kClaimPopupId = "claimachievementcoins";
    static constexpr const char* kHeader = "Achievement";

    // The screen, set when it wakes.
    static inline engine::Ref<AchievementScreenObj> instance;

    // The catalogue, authored with the scene.
    std::vector<AchievementGroup> achievementGroups;
    // One entry per active kind of the catalogue, in catalogue order.
    std::vector<AchievementData> achievementDatas;
    // Kinds of which only the one at currentAchievementsType is active; a claim of it hands over
    // to the next one in the list, round to the first.
    std::vector<AchievementsType> achievementTypesShowOnlyOneFromTheList;
    int currentAchievementsType = 0;
    engine::Ref<engine::RectTransform> achievementListContainer;
    engine::Ref<engine::ScrollRect> achievementScrollRect;
    engine::Ref<engine::GameObject> _settingsButton;
    engine::Ref<engine::GameObject> _backButton;
    // The claim dialog; the queue waits while it is up.
    engine::Ref<engine::GameObject> achieventPopupObj;
    // The list of the active entries; made when the screen wakes.
    std::unique_ptr<ExpandableListHandler<AchievementData>> expandableListHandler;
    float expandAnimDuration = 0.5f;
    // The claim dialogs to open, oldest first.
    std::deque<AchievementsType> datasSendPopup;
    // Raised once the screen has read the stored state and after every change of it (a counted
    // event, a claim).
    static inline engine::Event<> OnAchievementsChanged;

    // Reports addValue (counted by its absolute value) on the current step of type. Does nothing
    // while the switch is off, without the screen, or for a kind not in the catalogue or inactive.
    static void SetAchievement(AchievementsType type, int addValue);

    void Awake() override;
    // Opens the oldest queued claim dialog once none is up and the reward before it has landed.
    void Update() override;
    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void ShowScreenAnalytics() override;

    // Entries, active or not, whose current step has reached its goal and is not claimed.
    int numberAchievementComplete() const;
    // The first entry of that kind, or null.
    AchievementData* GetCurrentAchievement(AchievementsType type);
    // Rebuilds achievementDatas from the catalogue and the stored state, repairing (and logging)
    // what the store holds that the catalogue does not allow.
    void UpdateDataAchievement();
    void SaveDataAchievement() const;
    // Shows the active entries in the list, made on first use.
    void UpdateList();
    // data moved to the next step of its ladder, the count so far carried on; the last step stays.
    AchievementData& LoadNextAchievement(AchievementData& data) const;
    // Takes the gold of type's current step when it is claimable: marks it claimed, moves the kind
    // on and stores the state before anything else (a kind of the one-at-a-time list then hands
    // over to the next). The claimed entry as it was claimed, or nullopt when there is nothing to claim.
    std::optional<AchievementData> ClaimReward(AchievementsType type);

private:
    void Count(AchievementsType type, int addValue);
    // A reward is still on its way to the player: its coins flying, or a popup paying it out.
    static bool RewardOnItsWay();
    const AchievementGroup* FindGroup(AchievementsType type) const;
    // Whether the kind is active now: always, unless it is in the one-at-a-time list.
    bool IsActiveNow(AchievementsType type) const;
    // What the stored state needs once read, each more than the one before: nothing; to be stored
    // again (in today's form, or afresh once the whole of it is kept aside); or, a member
    // replaced, to be kept aside as it was (GameManager::KeepAside) and then stored repaired.
    enum class StoredRepair { None, Store, KeepAsideAndStore };

    // The stored entries, read tolerantly; an unreadable text, or a value that is no text, is kept
    // aside and reads as none. Raises repair to what the reading found.
    static std::vector<AchievementData> ReadStored(StoredRepair& repair);
    // The stored entry of group made valid against it: the catalogue's step at the stored level
    // (clamped into the ladder) with the stored progress (at least 0), the count before it (at
    // least the previous step's goal) and flags. Each repair is logged and raises repair.
    static AchievementData Repaired(const AchievementGroup& group, const AchievementData& stored, StoredRepair& repair);
    static AchievementData Fresh(const AchievementGroup& group);
    // The step of group's ladder after step, counting on from step's total; step itself when it
    // is the last.
    static AchievementObject StepAfter(const AchievementGroup& group, const AchievementObject& step);
    void StateChanged();
};
