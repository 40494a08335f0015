#pragma once
#include <map>
#include <string>

#include "game/services/GameConstants.h"

namespace DataModel {

// The feature flags, tuning numbers and marks kept in the preference store. Every getter reads the
// store when called. A flag is stored as 1 or 0 and reads true only for exactly 1; a missing key
// reads false, 0 or "".
class UserDataStorage {
public:
    static constexpr const char* IsSliderCompletedPackEnabled = "IsSliderCompletedPackEnabled";
    static constexpr const char* TutorialCompleteKey = "TutorialComplete";
    static constexpr const char* IsShopBtnOnScreenGetCoinsEnabled = "IsShopBtnOnScreenGetCoinsEnabled";
    static constexpr const char* IsChaptersEnabled = "IsChaptersEnabled";
    static constexpr const char* IsAchievementsEnabled = "IsAchievementsEnabled";
    static constexpr const char* WordsOnWinPageEnabledKey = "WordsOnWinPageEnabled";
    static constexpr const char* BoosterHintOneWordKey = "BoosterHintOneWord";
    static constexpr const char* TutorialEnabledKey = "TutorialEnabled";
    static constexpr const char* AmountCoinsProduct1Key = "AmountCoinsProduct1";
    static constexpr const char* LAST_RATE_US_TIME_SHOWED = "last_rate_us_time_showed";

    static bool IsSliderCompletedPack();
    static void SetIsSliderCompletedPack(bool value);
    static bool IsTutorialComplete();
    static void SetIsTutorialComplete(bool value);
    static bool IsShopBtnOnScreenGetCoins();
    static void SetIsShopBtnOnScreenGetCoins(bool value);
    static bool IsChaptersAvailable();
    static void SetIsChaptersAvailable(bool value);
    static bool IsAchievementsAvailable();
    static void SetIsAchievementsAvailable(bool value);
    static bool IsWordsOnWinPageEnabled();
    static void SetIsWordsOnWinPageEnabled(bool value);
    static bool IsBoosterHintOneWordAvailable();
    static void SetIsBoosterHintOneWordAvailable(bool value);
    static bool IsTutorialEnabled();
    static void SetIsTutorialEnabled(bool value);

    // Gold of the one coin product.
    static int AmountCoinsProduct1();
    static void SetAmountCoinsProduct1(int value);
    // The interstitial is tried only after levels past this one; stored under the remote key.
    static int ShowAdsAfterLevel();
    static void SetShowAdsAfterLevel(int value);
    // Decimal text of the Windows file time of the last review prompt.
    static std::string LastRateUsShowed();
    static void SetLastRateUsShowed(const std::string& value);

    static int Get(const std::string& key, int defaultValue);
    static void Set(const std::string& key, int value);

    // The remote level order: play position to level id, as listed; never stored. LevelOrder
    // turns it into the pairing of positions and ids that the level lookups use.
    static inline std::map<int, int> mapLevels;

private:
    static bool GetFlag(const char* key);
    static void SetFlag(const char* key, bool value);
};

}  // namespace DataModel
