#pragma once

namespace Utility {

// Remote-configuration key names and the session counter.
class GameConstants {
public:
    // Preference key of SessionsCount.
    static constexpr const char* SESSIONS_COUNT = "sessions_count";

    static constexpr const char* SliderCompletedPackKey = "is_slider_completed_pack_enabled";
    static constexpr const char* ShopBtnOnScreenGetCoinsKey = "is_btn_shop_on_scr_getcoins_enabled";
    static constexpr const char* AmountCoinsProduct1Key = "amount_coins_product1";
    static constexpr const char* ChaptersAvailableKey = "is_chapters_available";
    static constexpr const char* AchievementsAvailableKey = "is_achievements_available";
    static constexpr const char* BoosterHintOneWordAvailableKey = "is_boost_hint_one_word_available";
    static constexpr const char* TutorialAvailableKey = "is_tutorial_available";
    static constexpr const char* WinWordsResultsAvailableKey = "is_words_on_win_page_available";
    // Also the preference key of UserDataStorage::ShowAdsAfterLevel.
    static constexpr const char* ShowAdsAfterLevelKey = "show_ads_after_level";
    static constexpr const char* LevelsOrderKey = "levels_order";

    // Start-ups of the cloud services so far; 0 when nothing is stored.
    static int SessionsCount();
    static void SetSessionsCount(int count);
};

}  // namespace Utility
