#include "game/screens/DailyChallenge.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/io/Prefs.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/services/AdsShower.h"
#include "game/services/MonitoringActions.h"
#include "game/services/UserDataStorage.h"

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;
// totalDay as SetTime arms it.
constexpr int kRearmDays = 2;

}  // namespace

void DailyChallenge::Start() {
    GameManager* session = GameManager::Instance();
    if (session == nullptr || session->makeLevelPosition) return;
    firstOpenApp = engine::Prefs::GetInt(kFirstLoginAppKey, 0);
    if (firstOpenApp == 0) {
        // The first start's mark lands with the anchor: a mark alone would leave the challenge
        // without its days to wait.
        engine::Prefs::Batch batch;
        engine::Prefs::SetInt(kFirstLoginAppKey, 1);
        SetTime();
        const std::string now = engine::Clock::Now().ToIso8601();
        engine::Prefs::SetString(kTimeGetRewardKey, now);
        engine::Prefs::SetString(kTimeNextDayKey, now);
        return;
    }
    RewriteStoredTime(kTimeGetRewardKey);
    RewriteStoredTime(kTimeNextDayKey);
    if (session->GetDataInGame()->yearChallenge == 0) return;
    // An anchor that is no date, or a date still to come, is re-armed like one whose days are over;
    // one of today never is, whatever the days to wait, so a day's challenge is won once.
    const std::optional<long long> since = SecondsSinceAnchor();
    if (!since || *since < 0 || *since / kSecondsPerDay >= std::max(session->GetDataInGame()->totalDay, TimeNextDay)) {
        SetTime();
        canPlay = true;
    }
}

void DailyChallenge::SetTime() {
    GameManager* session = GameManager::Instance();
    DataInGame& record = *session->GetDataInGame();
    // Yesterday's midnight is at least 86400 seconds ago, which already meets the one-day test in
    // FixedUpdate. At 08:00 the age is 32 hours, or 115200 seconds.
    const engine::DateTime yesterday = engine::Clock::Now().AddSeconds(-kSecondsPerDay);
    record.dayChallenge = yesterday.day;
    record.monthChallenge = yesterday.month;
    record.yearChallenge = yesterday.year;
    record.totalDay = kRearmDays;
    record.newLevelDailyChallenge = true;
    session->SaveData();
}

void DailyChallenge::FixedUpdate() {
    const GameManager* session = GameManager::Instance();
    if (!DataModel::UserDataStorage::IsAchievementsAvailable() || session == nullptr || session->makeLevelPosition) return;
    if (!IsUnlocked(*session)) {
        ShowText(kLockedText);
        canPlay = false;
        return;
    }
    // No anchor at all counts as a day gone by; one ahead of the clock (logged) is re-armed, as at start.
    const std::optional<long long> since = SecondsSinceAnchor();
    if (!since && session->GetDataInGame()->yearChallenge != 0) SetTime();
    canPlay = !since || *since >= TimeNextDay * kSecondsPerDay;
    ShowText(canPlay ? kPlayableText : kWaitText);
}

bool DailyChallenge::IsUnlocked(const GameManager& session) {
    return DataModel::UserDataStorage::IsAchievementsAvailable() && !session.makeLevelPosition &&
           session.GetDataInGame()->lastLevel > levelUnlockDailyBonus;
}

void DailyChallenge::ShowText(const char* text) {
    // Set only on a change, so that an idle frame leaves the picture as it is.
    if (txtRemainTime && txtRemainTime->text != text) txtRemainTime->text = text;
}

void DailyChallenge::OnDailyGameButtonClicked() {
    if (!DataModel::UserDataStorage::IsAchievementsAvailable()) return;
    MonitoringActions::EventDailyButtonPressed(canPlay);
    if (GameManager* session = GameManager::Instance()) session->AnyButtonClicked();
    // The press has already been reported by now, so one that opens nothing is still counted.
    if (!canPlay || !AdsShower::RewardedReady(RewardedAdsId)) return;
    engine::Async::Run(PlayAfterRewardedVideo(this));
}

engine::Routine DailyChallenge::PlayAfterRewardedVideo(engine::Ref<DailyChallenge> button) {
    const auto result = std::make_shared<std::optional<bool>>();
    co_await AdsShower::WatchRewardedVideo(RewardedAdsId, result);
    GameManager* session = GameManager::Instance();
    // The button and the session are checked after the wait because either may have gone during
    // the video; reading the result relies on the awaited call having filled it.
    if (**result && button && session != nullptr) session->PlayDailyChallenge();
}

std::optional<long long> DailyChallenge::SecondsSinceAnchor() {
    const DataInGame& record = *GameManager::Instance()->GetDataInGame();
    return GameManager::SecondsSinceStoredDate(record.yearChallenge, record.monthChallenge, record.dayChallenge, "daily challenge");
}

std::optional<engine::DateTime> DailyChallenge::ReadStoredTime(const std::string& key) {
    const std::string text = engine::Prefs::GetString(key);
    if (std::optional<engine::DateTime> time = engine::DateTime::ParseIso8601(text)) return time;
    return engine::DateTime::Parse(text);
}

void DailyChallenge::RewriteStoredTime(const std::string& key) {
    const std::optional<engine::DateTime> time = ReadStoredTime(key);
    // Text that parses in neither form is left untouched, and a value already in ISO form causes
    // no write.
    if (time && engine::Prefs::GetString(key) != time->ToIso8601()) engine::Prefs::SetString(key, time->ToIso8601());
}
