#pragma once
#include <string>

#include "game/screens/AchievementData.h"
#include "game/services/AnalyticsEvent.h"

// The one entry of every analytics report: each report is a static operation that builds its event
// and hands it to the analytics manager.
class MonitoringActions {
public:
    static constexpr const char* ScrSplash = "scr_splash";
    static constexpr const char* ScrMainMenu = "scr_home";
    static constexpr const char* ScrAchievements = "scr_achievements";
    static constexpr const char* ScrGame = "scr_gameplay";
    static constexpr const char* ScrLevels = "scr_levels";
    static constexpr const char* ScrWin = "scr_win";
    static constexpr const char* ScrDailyGift = "scr_daily_gift";
    static constexpr const char* ScrGetCoins = "scr_get_coins";
    static constexpr const char* SrcShop = "scr_shop";
    static constexpr const char* SrcClaimAchievement = "scr_claim_achievement";
    static constexpr const char* BtnHomePlay = "btn_home_play";
    static constexpr const char* BtnSettings = "btn_setting_opened";
    static constexpr const char* BtnGoldPanel = "btn_gold_panel";
    static constexpr const char* BtnDailyButton = "btn_daily_button";
    static constexpr const char* BtnContinueAfterWin = "btn_win_continue";
    static constexpr const char* BtnTakeDailyGift = "btn_take_daily_gift";
    static constexpr const char* BtnTakeX2DailyGift = "btn_take_x2_daily_gift";
    static constexpr const char* BtnChooseLevel = "btn_choose_level";
    static constexpr const char* BtnTakeAchievementReward = "btn_take_achievement_reward";
    static constexpr const char* BtnRate = "btn_rate";
    static constexpr const char* BtnSound = "btn_sound";
    static constexpr const char* BtnMusic = "btn_music";
    static constexpr const char* BtnBoosterWordHintTile = "action_booster_search_used";
    static constexpr const char* BtnBoosterShuffle = "action_booster_shuffle_used";
    static constexpr const char* BtnBoosterFullWordOnLayer = "action_booster_solve_used";
    static constexpr const char* ActionLevelPassed = "action_level_passed";
    static constexpr const char* ActionIsInterShow = "action_is_inter_show";
    static constexpr const char* ActionIsRewardShow = "action_is_rewarded_show";
    static constexpr const char* ActionShopPurchaseFailure = "action_shop_purchase_failure";
    static constexpr const char* ActionBuyCoinsSuccess = "action_buy_coins_success";
    static constexpr const char* ActionLevel1WordComplete = "action_level_1_word_complete";
    static constexpr const char* ActionBonusWord = "action_bonus_word";
    static constexpr const char* ActionBonusJarPaid = "action_bonus_jar_paid";

    static void ScreenSplash();
    static void ScreenMainMenu();
    static void ScreenLevels();
    // level: the player's last level.
    static void ScreenGame(int level);
    static void ScreenAchievements();
    static void ScreenClaimAchievement();
    static void ScreenShop();
    static void EventWinRound();
    static void EventDailyGift();
    static void EventGetCoins();
    static void EventButtonHomePressed();
    static void EventButtonSettingsPressed();
    static void EventGoldPanelPressed();
    // canPlay: the daily challenge can be played now.
    static void EventDailyButtonPressed(bool canPlay);
    static void EventContinueAfterWin();
    static void EventTakeDailyGift();
    static void EventTakeX2DailyGift();
    // level: the chosen level's id.
    static void EventChooseLevel(int level);
    static void EventTakeAchievementReward(const AchievementData& data);
    static void EventBtnRate();
    // isMute: the new mute state.
    static void EventClickSound(bool isMute);
    static void EventClickMusic(bool isMute);
    // hasBooster: the player held at least one such booster before the press.
    static void EventBoosterWordHintTilePressed(bool hasBooster);
    static void EventBoosterShuffle(bool hasBooster);
    static void EventBoosterFullWordOnLayer(bool hasBooster);
    // level: the player's last level.
    static void EventLevelPassed(int level);
    // The milestone event "action_level_passed_<level>"; the caller picks the milestones.
    static void EventLevelPassedX5(int level);
    // wordNumber: the words found so far in level 1.
    static void EventLevel1WordComplete(int wordNumber);
    static void IsInterShow();
    static void IsRewardShow();
    static void EventShopPurchase();
    static void EventShopPurchaseFailure();
    // A bonus word found on the level of id level; jarCount: the words in the jar with it (the
    // jar's size when it fills and pays).
    static void EventBonusWord(int level, const std::string& word, int jarCount);
    // The full jar paid gold on the level of id level.
    static void EventBonusJarPaid(int level, int gold);

private:
    static void Send(const AnalyticsEvent& event);
    // An event without parameters that also goes to the secondary service.
    static void SendToBoth(AnalyticsEvent::Type type, const std::string& name);
};
