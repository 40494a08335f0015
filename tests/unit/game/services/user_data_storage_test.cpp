/*
 * Checks how settings are kept in the preference store: which key each accessor uses, what a
 * missing value reads as and which stored numbers count as true. The flags sit in one table of
 * key, getter and setter, and two tests run every row through the same checks, so a new flag is
 * covered by adding a row. Values are compared through the accessors and also straight through
 * Prefs, which pins the key text as well as the value.
 */
#include "game/services/UserDataStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "game/services/GameConstants.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using DataModel::UserDataStorage;
using engine::Prefs;
using Utility::GameConstants;

// Plain function pointers are enough because the accessors are static. The key is written out as a
// literal so that the tests can reach the stored value without going through the accessor.
struct Flag {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

const std::vector<Flag>& Flags() {
    // Built once and returned by reference, so every call yields the same key pointers; the
    // comparison of keys by address further down relies on it.
    static const std::vector<Flag> flags = {
        {"IsSliderCompletedPackEnabled", &UserDataStorage::IsSliderCompletedPack, &UserDataStorage::SetIsSliderCompletedPack},
        {"TutorialComplete", &UserDataStorage::IsTutorialComplete, &UserDataStorage::SetIsTutorialComplete},
        {"IsShopBtnOnScreenGetCoinsEnabled", &UserDataStorage::IsShopBtnOnScreenGetCoins,
         &UserDataStorage::SetIsShopBtnOnScreenGetCoins},
        {"IsChaptersEnabled", &UserDataStorage::IsChaptersAvailable, &UserDataStorage::SetIsChaptersAvailable},
        {"IsAchievementsEnabled", &UserDataStorage::IsAchievementsAvailable, &UserDataStorage::SetIsAchievementsAvailable},
        {"WordsOnWinPageEnabled", &UserDataStorage::IsWordsOnWinPageEnabled, &UserDataStorage::SetIsWordsOnWinPageEnabled},
        {"BoosterHintOneWord", &UserDataStorage::IsBoosterHintOneWordAvailable,
         &UserDataStorage::SetIsBoosterHintOneWordAvailable},
        {"TutorialEnabled", &UserDataStorage::IsTutorialEnabled, &UserDataStorage::SetIsTutorialEnabled},
    };
    return flags;
}

class UserDataStorageTest : public ::testing::Test {
protected:
    // No folder is opened here; the tests work on the store as it is. Wiping before and after
    // keeps values from leaking in from earlier tests or out to later ones.
    void SetUp() override { Prefs::DeleteAll(); }
    void TearDown() override { Prefs::DeleteAll(); }
};

TEST_F(UserDataStorageTest, FlagReadsTrueOnlyForAStoredOne) {
    struct Case {
        const char* what;
        // Empty means that no key is written at all, which is a different case from a stored 0.
        std::optional<int> stored;
        bool reads;
    };
    // 2 and -1 are here because a plain nonzero test would read them as true.
    const std::vector<Case> cases = {{"missing", std::nullopt, false}, {"0", 0, false}, {"1", 1, true},
                                     {"2", 2, false},                 {"-1", -1, false}};
    for (const Flag& flag : Flags()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << flag.key << " " << c.what);
            Prefs::DeleteAll();
            if (c.stored) Prefs::SetInt(flag.key, *c.stored);
            EXPECT_EQ(flag.get(), c.reads);
        }
        // Replaces the -1 left by the last case. The text would read as true if it were converted
        // to a number.
        Prefs::SetString(flag.key, "1");
        EXPECT_FALSE(flag.get()) << flag.key << ": text is no integer";
    }
}

TEST_F(UserDataStorageTest, FlagIsWrittenAsOneOrZeroUnderItsOwnKey) {
    for (const Flag& flag : Flags()) {
        SCOPED_TRACE(flag.key);
        Prefs::DeleteAll();
        flag.set(true);
        EXPECT_EQ(Prefs::GetInt(flag.key, -1), 1);
        EXPECT_TRUE(flag.get());
        for (const Flag& other : Flags()) {
            // Compares addresses, not characters, which works because both loops walk the same
            // static table.
            if (other.key != flag.key) {
                EXPECT_FALSE(other.get()) << other.key;
            }
        }
        flag.set(false);
        // The default of -1 tells a stored 0 from a missing key: switching a flag off must write
        // 0, not delete the entry.
        EXPECT_EQ(Prefs::GetInt(flag.key, -1), 0);
        EXPECT_FALSE(flag.get());
    }
}

TEST_F(UserDataStorageTest, NumbersAndTextReadDefaultsWhenMissingAndRoundTrip) {
    EXPECT_EQ(UserDataStorage::AmountCoinsProduct1(), 0);
    EXPECT_EQ(UserDataStorage::ShowAdsAfterLevel(), 0);
    EXPECT_EQ(UserDataStorage::LastRateUsShowed(), "");
    EXPECT_EQ(GameConstants::SessionsCount(), 0);

    UserDataStorage::SetAmountCoinsProduct1(250);
    UserDataStorage::SetShowAdsAfterLevel(3);
    // Too large for a 32-bit integer, so it is kept as text and must come back digit for digit.
    UserDataStorage::SetLastRateUsShowed("133539840000000000");
    GameConstants::SetSessionsCount(2);
    EXPECT_EQ(UserDataStorage::AmountCoinsProduct1(), 250);
    EXPECT_EQ(UserDataStorage::ShowAdsAfterLevel(), 3);
    EXPECT_EQ(UserDataStorage::LastRateUsShowed(), "133539840000000000");
    EXPECT_EQ(GameConstants::SessionsCount(), 2);

    // Reads past the accessors, since a getter and setter sharing a wrong key would still round
    // trip.
    EXPECT_EQ(Prefs::GetInt("AmountCoinsProduct1"), 250);
    EXPECT_EQ(Prefs::GetInt("show_ads_after_level"), 3) << "stored under its remote key";
    EXPECT_EQ(Prefs::GetString("last_rate_us_time_showed"), "133539840000000000");
    EXPECT_EQ(Prefs::GetInt("sessions_count"), 2);
}

TEST_F(UserDataStorageTest, PlainIntegersUseTheCallersDefault) {
    // -7 can only come from the caller, so it shows that the default is passed through while the
    // key is missing.
    EXPECT_EQ(UserDataStorage::Get("TimeNextDay", -7), -7);
    UserDataStorage::Set("TimeNextDay", 42);
    EXPECT_EQ(UserDataStorage::Get("TimeNextDay", -7), 42);
    EXPECT_EQ(Prefs::GetInt("TimeNextDay"), 42);
}

TEST_F(UserDataStorageTest, ValuesSurviveARestartOfTheStore) {
    io_test::TempDir folder;
    ASSERT_TRUE(Prefs::Open(folder.Path().string()));
    UserDataStorage::SetIsTutorialComplete(true);
    UserDataStorage::SetShowAdsAfterLevel(5);
    Prefs::Close();
    // Without this check the values read after reopening could simply have stayed in memory; here
    // they must come from the folder.
    EXPECT_FALSE(UserDataStorage::IsTutorialComplete()) << "the closed store is empty";
    ASSERT_TRUE(Prefs::Open(folder.Path().string()));
    EXPECT_TRUE(UserDataStorage::IsTutorialComplete());
    EXPECT_EQ(UserDataStorage::ShowAdsAfterLevel(), 5);
    Prefs::Close();
}

TEST(GameConstantsTest, RemoteKeysHaveTheirFixedTexts) {
    const std::vector<std::pair<const char*, const char*>> keys = {
        {GameConstants::SESSIONS_COUNT, "sessions_count"},
        {GameConstants::SliderCompletedPackKey, "is_slider_completed_pack_enabled"},
        {GameConstants::ShopBtnOnScreenGetCoinsKey, "is_btn_shop_on_scr_getcoins_enabled"},
        {GameConstants::AmountCoinsProduct1Key, "amount_coins_product1"},
        {GameConstants::ChaptersAvailableKey, "is_chapters_available"},
        {GameConstants::AchievementsAvailableKey, "is_achievements_available"},
        {GameConstants::BoosterHintOneWordAvailableKey, "is_boost_hint_one_word_available"},
        {GameConstants::TutorialAvailableKey, "is_tutorial_available"},
        {GameConstants::WinWordsResultsAvailableKey, "is_words_on_win_page_available"},
        {GameConstants::ShowAdsAfterLevelKey, "show_ads_after_level"},
        {GameConstants::LevelsOrderKey, "levels_order"},
    };
    // EXPECT_STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
    // addresses. None of these texts equals a key in the flag table above, so the two sets must
    // not be swapped.
    for (const auto& [constant, text] : keys) EXPECT_STREQ(constant, text);
}

}  // namespace
