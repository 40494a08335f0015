/*
 * Drives the start screen: Awake hides the buttons of switched-off features, subscribes the
 * achievements badge and starts the wait for the banner. Each Show then refreshes the header, the
 * badge and the play caption before the base class shows the screen. The badge has two triggers,
 * Show and the achievements event, and both go through ShowAchievementNotifi.
 */
#include "game/screens/MenuScreenObj.h"

#include <string>

#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/Timer.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/SettingsButtonColumn.h"
#include "game/services/AdsShower.h"
#include "game/services/MonitoringActions.h"
#include "game/services/UserDataStorage.h"

void MenuScreenObj::Awake() {
    const bool packs = DataModel::UserDataStorage::IsChaptersAvailable();
    // The column measures its per-button share when constructed, so it is built before the button
    // is hidden. A 500-high column of five buttons shrinks to 400 when one goes and the other four
    // are active.
    if (!packs) SettingsButtonColumn(_settingsButtonContainer.Get()).EnableButton(_chaptersButton.Get(), false);
    if (engine::GameObject* packsButton = _packsButton.Get()) packsButton->SetActive(packs);
    const bool achievements = DataModel::UserDataStorage::IsAchievementsAvailable();
    if (engine::GameObject* button = _achievementsButton.Get()) button->SetActive(achievements);
    if (engine::GameObject* daily = _dailyChallengeButton.Get()) daily->SetActive(achievements);
    ShowAchievementNotifi();
    // Removing first keeps a single subscription if Awake runs again.
    AchievementScreenObj::OnAchievementsChanged.Remove(this, &MenuScreenObj::ShowAchievementNotifi);
    AchievementScreenObj::OnAchievementsChanged.Add(this, &MenuScreenObj::ShowAchievementNotifi);
    StartRoutine(ShowBanner());
}

void MenuScreenObj::Show(bool back, bool immediate) {
    // The panel is looked up when the timer fires, not when it is scheduled, so one that appears
    // in between is still reloaded.
    Timer::Schedule(this, kReloadDelay, [] {
        if (SettingPopup* settings = SettingPopup::Instance()) settings->Reload();
    });
    if (GameManager* session = GameManager::Instance()) session->ShowHeaderInfor({""});
    ShowAchievementNotifi();
    ShowPlayLevel();
    ScreenObj::Show(back, immediate);
}

void MenuScreenObj::ShowScreenAnalytics() { MonitoringActions::ScreenMainMenu(); }

void MenuScreenObj::OnEventPlay() {
    MonitoringActions::EventButtonHomePressed();
    if (GameManager* session = GameManager::Instance()) session->PlayGameLastLevel();
}

void MenuScreenObj::ShowPlayLevel() {
    const GameManager* session = GameManager::Instance();
    if (playLevelText && session != nullptr && session->GetDataInGame()) {
        playLevelText->text = GameManager::LevelTitle(session->LastLevelPlayPosition());
    }
}

void MenuScreenObj::ShowAchievementNotifi() {
    if (!DataModel::UserDataStorage::IsAchievementsAvailable()) return;
    const AchievementScreenObj* achievements = AchievementScreenObj::instance.Get();
    // Without an achievements screen the count is taken as zero, which hides the badge.
    const int ready = achievements != nullptr ? achievements->numberAchievementComplete() : 0;
    if (engine::GameObject* badge = notifAchievementObj.Get()) badge->SetActive(ready > 0);
    if (ready > 0 && inforAchievement) inforAchievement->text = std::to_string(ready);
}

engine::Routine MenuScreenObj::ShowBanner() {
    co_await engine::WaitForSeconds(kBannerDelay);
    if (AdsShower* ads = AdsShower::Instance()) ads->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner, nullptr);
}
