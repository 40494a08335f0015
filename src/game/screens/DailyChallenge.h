#pragma once
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/services/AdsPlacement.h"

class GameManager;

// The daily challenge, on its button: once level levelUnlockDailyBonus is won, once a calendar day,
// a rewarded advert opens a drawn level in daily-challenge mode. Its win anchors the challenge at
// that day (WinPopup::SaveDataDaily). The text under the button tells the state; while
// achievements are off it keeps its authored value and the button does nothing.
class DailyChallenge : public engine::Component {
public:
    static constexpr int levelUnlockDailyBonus = 5;
    // Days after the anchor at which the challenge opens again.
    static constexpr int TimeNextDay = 1;
    static constexpr AdsPlacement RewardedAdsId = AdsPlacement::DailyChallengeRewarded;

    static constexpr const char* kFirstLoginAppKey = "FirstLoginApp";
    static constexpr const char* kTimeGetRewardKey = "TimeGetReward";
    static constexpr const char* kTimeNextDayKey = "TimeNextDay";
    static constexpr const char* kLockedText = "WIN LEVEL 5 TO UNLOCK";
    static constexpr const char* kPlayableText = "Join and get reward";
    static constexpr const char* kWaitText = "Come back the next day";

    // The text under the button.
    engine::Ref<engine::Text> txtRemainTime;
    // "FirstLoginApp" as read at the first activation.
    int firstOpenApp = 0;
    bool canPlay = false;

    // The first start anchors the challenge and notes its time; a later one re-arms the challenge
    // once totalDay whole days have passed since the anchor.
    void Start() override;
    void FixedUpdate() override;
    // Anchors the challenge at yesterday, so that it is playable at once, with a new level to draw,
    // and stores the player record.
    void SetTime();
    void OnDailyGameButtonClicked();

    // The achievements switch is on and level levelUnlockDailyBonus is won.
    static bool IsUnlocked(const GameManager& session);
    // A time key as stored: ISO 8601, or the older "YYYY-MM-DD HH:MM:SS" form; none for anything else.
    static std::optional<engine::DateTime> ReadStoredTime(const std::string& key);

private:
    // Seconds from the anchor date's midnight to now; none while the record holds no valid anchor,
    // or one ahead of the clock (see GameManager::SecondsSinceStoredDate).
    static std::optional<long long> SecondsSinceAnchor();
    // Keeps a time key readable: one stored in the older form is written again in ISO 8601.
    static void RewriteStoredTime(const std::string& key);
    static engine::Routine PlayAfterRewardedVideo(engine::Ref<DailyChallenge> button);
    void ShowText(const char* text);
};
