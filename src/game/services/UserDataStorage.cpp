/*
 * Maps named settings onto integer and string entries of engine::Prefs. The boolean pairs go
 * through GetFlag and SetFlag, so the stored form of a flag is decided in one place; the numbers
 * and the text go to the store directly. No value is cached here, so whatever is written under a
 * key, by a named setter or by Set, is what the matching getter works from on its next call.
 */
#include "game/services/UserDataStorage.h"

#include "engine/io/Prefs.h"

namespace DataModel {

// A stored 2 or -1 reads false, since the test is for 1 and not for non-zero.
bool UserDataStorage::GetFlag(const char* key) { return engine::Prefs::GetInt(key, 0) == 1; }

// The 1 written here must match the test in GetFlag; another number for true would read back as
// false.
void UserDataStorage::SetFlag(const char* key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

bool UserDataStorage::IsSliderCompletedPack() { return GetFlag(IsSliderCompletedPackEnabled); }
void UserDataStorage::SetIsSliderCompletedPack(bool value) { SetFlag(IsSliderCompletedPackEnabled, value); }

bool UserDataStorage::IsTutorialComplete() { return GetFlag(TutorialCompleteKey); }
void UserDataStorage::SetIsTutorialComplete(bool value) { SetFlag(TutorialCompleteKey, value); }

bool UserDataStorage::IsShopBtnOnScreenGetCoins() { return GetFlag(IsShopBtnOnScreenGetCoinsEnabled); }
void UserDataStorage::SetIsShopBtnOnScreenGetCoins(bool value) { SetFlag(IsShopBtnOnScreenGetCoinsEnabled, value); }

bool UserDataStorage::IsChaptersAvailable() { return GetFlag(IsChaptersEnabled); }
void UserDataStorage::SetIsChaptersAvailable(bool value) { SetFlag(IsChaptersEnabled, value); }

bool UserDataStorage::IsAchievementsAvailable() { return GetFlag(IsAchievementsEnabled); }
void UserDataStorage::SetIsAchievementsAvailable(bool value) { SetFlag(IsAchievementsEnabled, value); }

bool UserDataStorage::IsWordsOnWinPageEnabled() { return GetFlag(WordsOnWinPageEnabledKey); }
void UserDataStorage::SetIsWordsOnWinPageEnabled(bool value) { SetFlag(WordsOnWinPageEnabledKey, value); }

bool UserDataStorage::IsBoosterHintOneWordAvailable() { return GetFlag(BoosterHintOneWordKey); }
void UserDataStorage::SetIsBoosterHintOneWordAvailable(bool value) { SetFlag(BoosterHintOneWordKey, value); }

bool UserDataStorage::IsTutorialEnabled() { return GetFlag(TutorialEnabledKey); }
void UserDataStorage::SetIsTutorialEnabled(bool value) { SetFlag(TutorialEnabledKey, value); }

int UserDataStorage::AmountCoinsProduct1() { return engine::Prefs::GetInt(AmountCoinsProduct1Key, 0); }
void UserDataStorage::SetAmountCoinsProduct1(int value) { engine::Prefs::SetInt(AmountCoinsProduct1Key, value); }

// The key comes from GameConstants and not from this class, so getter and setter must keep naming
// the same constant.
int UserDataStorage::ShowAdsAfterLevel() { return engine::Prefs::GetInt(Utility::GameConstants::ShowAdsAfterLevelKey, 0); }
void UserDataStorage::SetShowAdsAfterLevel(int value) {
    engine::Prefs::SetInt(Utility::GameConstants::ShowAdsAfterLevelKey, value);
}

std::string UserDataStorage::LastRateUsShowed() { return engine::Prefs::GetString(LAST_RATE_US_TIME_SHOWED, ""); }
void UserDataStorage::SetLastRateUsShowed(const std::string& value) {
    engine::Prefs::SetString(LAST_RATE_US_TIME_SHOWED, value);
}

// The key is passed on as given and shares the store with the flags: Set(TutorialCompleteKey, 5)
// would make IsTutorialComplete return false.
int UserDataStorage::Get(const std::string& key, int defaultValue) { return engine::Prefs::GetInt(key, defaultValue); }
void UserDataStorage::Set(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }

}  // namespace DataModel
