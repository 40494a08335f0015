/*
 * Checks the advert front end when no advert network is present, and the achievement counter that
 * feeds the claim queue and the preference store. The achievement tests use a store in a temporary
 * folder and a fixed clock, so counts saved by one test do not reach the next. Calls go in through
 * the static SetAchievement, and results are read back from the screen's entry, its popup queue
 * and the JSON text under kStoreKey. Tests that expect counting turn the achievements switch on
 * before the first host step or the explicit update.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/JsonArray.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/services/AdsShower.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

// The preference store in a folder of its own.
class StoredDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Set({2024, 5, 14, 10, 0, 0});
        // Opening comes before DeleteAll so that the wipe hits the store in this test's folder. If
        // the open fails, SetUp ends here and GoogleTest skips the test body, but TearDown still
        // runs.
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
    }
    // Members are destroyed after TearDown, so the store is closed before data_ goes away.
    void TearDown() override {
        engine::Prefs::Close();
        engine::Clock::UseSystem();
    }
    io_test::TempDir data_;
};

TEST(AdsShowerTest, WithoutAnAdvertNetworkNothingIsAvailableAndNoRewardIsPaid) {
    testing_support::TestHost host;
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsShower>();
    host.Step();
    ASSERT_NE(ads->RewardedVideoAdController, nullptr);
    int before = 0;
    int after = 0;
    // The events are static and the handlers refer to locals, so both must be removed before the
    // test returns. Only EXPECT checks follow, which never return early, so the removal at the end
    // is reached.
    const uint64_t beforeId = AdsShower::OnBeforeShowAds.Add([&before] { ++before; });
    const uint64_t afterId = AdsShower::OnAfterShowAds.Add([&after] { ++after; });
    // Walks the placements by number, 0 to 5. GamePlayBanner has to stay the last value, or the
    // ones after it would be skipped.
    for (int p = 0; p <= static_cast<int>(AdsPlacement::GamePlayBanner); ++p) {
        const auto placement = static_cast<AdsPlacement>(p);
        SCOPED_TRACE(AdsPlacementName(placement));
        EXPECT_FALSE(ads->IsInterstitialAvailable(placement));
        EXPECT_FALSE(ads->IsRewardedAvailable(placement));
        EXPECT_FALSE(ads->RewardedVideoAdController->IsRewardedVideoAvailable(placement));
        // The callbacks hold references to results and closed, which live for one iteration, so
        // the step below has to deliver the pending answer before they go out of scope.
        std::vector<bool> results;
        ads->RewardedVideoAdController->ShowRewardVideo([&results](bool earned) { results.push_back(earned); }, placement);
        bool closed = false;
        // Every type is tried on every placement, matching or not. Interstitial with placement 3
        // gives the log line checked after the loop.
        for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) ads->ShowAd(type, placement, [&closed] { closed = true; });
        host.Step();
        EXPECT_EQ(results, std::vector<bool>{false}) << "one answer, on a later frame, never a reward";
        EXPECT_FALSE(closed);
    }
    // Both counters only go up, so a sum of 0 means that neither event fired.
    EXPECT_EQ(before + after, 0) << "no advert ever opened";
    EXPECT_TRUE(host.Logged("[ADS] trying to show ads: Interstitial, WinGameInterstitial"));
    AdsShower::OnBeforeShowAds.Remove(beforeId);
    AdsShower::OnAfterShowAds.Remove(afterId);
}

TEST(AdsShowerTest, PlacementsAndTypesCarryTheirNetworkNames) {
    const std::vector<std::pair<AdsPlacement, const char*>> placements{
        {AdsPlacement::GetGoldOnPanelClickRewarded, "GetGoldOnPanelClickRewarded"},
        {AdsPlacement::BoostedDailyGiftRewarded, "BoostedDailyGiftRewarded"},
        {AdsPlacement::DailyChallengeRewarded, "DailyChallengeRewarded"},
        {AdsPlacement::WinGameInterstitial, "WinGameInterstitial"},
        {AdsPlacement::BoostedWinGameRewardRewarded, "BoostedWinGameRewardRewarded"},
        {AdsPlacement::GamePlayBanner, "GamePlayBanner"},
    };
    for (size_t i = 0; i < placements.size(); ++i) {
        // The numeric value must equal the position in the list, so reordering the enum fails
        // here.
        EXPECT_EQ(static_cast<size_t>(placements[i].first), i);
        EXPECT_EQ(AdsPlacementName(placements[i].first), placements[i].second);
    }
    // 6 is one past GamePlayBanner; a value outside the enum gives empty text.
    EXPECT_EQ(AdsPlacementName(static_cast<AdsPlacement>(6)), "");
    EXPECT_EQ(AdTypeName(AdType::Banner), "Banner");
    EXPECT_EQ(AdTypeName(AdType::Interstitial), "Interstitial");
    EXPECT_EQ(AdTypeName(AdType::Rewarded), "Rewarded");
}

// The achievements screen with a catalogue of one shuffle ladder of two steps (goals 3 and 5).
class AchievementsTest : public StoredDataTest {
protected:
    void SetUp() override {
        StoredDataTest::SetUp();
        // The batch lives until SetUp returns, so the component is added first and its catalogue
        // is complete by the time the batch ends.
        engine::ActivationBatch batch;
        screen = engine::GameObject::Create("Achievements")->AddComponent<AchievementScreenObj>();
        AchievementGroup shuffles{AchievementsType::USE_SHUFFLE, "Shuffler", 25, true, {}};
        for (int level = 1; level <= 2; ++level) {
            AchievementObject step;
            step.achievementsType = static_cast<int>(AchievementsType::USE_SHUFFLE);
            step.numRequestComplete = level == 1 ? 3 : 5;
            step.inforAchievement = "Shuffle " + std::to_string(step.numRequestComplete) + " times";
            step.level = level;
            shuffles.achievementObjects.push_back(step);
        }
        screen->achievementGroups.push_back(shuffles);
        // A kind that is listed but not active, to contrast with PLAYED, which the catalogue lacks
        // altogether.
        screen->achievementGroups.push_back({AchievementsType::WIN_GAME, "Winner", 40, false, {AchievementObject{}}});
    }
    void TearDown() override {
        // The switch is itself a stored preference, so it is turned off while the store is still
        // open.
        DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
        StoredDataTest::TearDown();
    }

    testing_support::TestHost host;
    AchievementScreenObj* screen = nullptr;
};

TEST_F(AchievementsTest, NothingIsCountedWhileTheSwitchIsOff) {
    host.Step();
    // Five calls would pass the first goal of 3 if they counted.
    for (int i = 0; i < 5; ++i) AchievementScreenObj::SetAchievement(AchievementsType::USE_SHUFFLE, 1);
    EXPECT_EQ(screen->GetCurrentAchievement(AchievementsType::USE_SHUFFLE)->achievementObject.numCurrentAchievement, 0);
    EXPECT_FALSE(engine::Prefs::HasKey(AchievementScreenObj::kStoreKey));
    EXPECT_TRUE(screen->datasSendPopup.empty());
}

TEST_F(AchievementsTest, CountsActiveKindsOfTheCatalogueAndQueuesOneClaimPerStep) {
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    host.Step();
    ASSERT_EQ(screen->achievementDatas.size(), 1u) << "only active kinds get an entry";
    AchievementScreenObj::SetAchievement(AchievementsType::WIN_GAME, 1);
    AchievementScreenObj::SetAchievement(AchievementsType::PLAYED, 1);
    EXPECT_FALSE(engine::Prefs::HasKey(AchievementScreenObj::kStoreKey)) << "kinds not in use are not counted";

    // The count goes from 0 to 2, below the goal of 3, so nothing is complete yet. The next call
    // reaches 3 and queues the claim; the one after makes 4 and must not queue a second.
    AchievementScreenObj::SetAchievement(AchievementsType::USE_SHUFFLE, -2);
    EXPECT_EQ(screen->numberAchievementComplete(), 0);
    AchievementScreenObj::SetAchievement(AchievementsType::USE_SHUFFLE, 1);
    AchievementScreenObj::SetAchievement(AchievementsType::USE_SHUFFLE, 1);
    const AchievementData& data = *screen->GetCurrentAchievement(AchievementsType::USE_SHUFFLE);
    EXPECT_EQ(data.achievementObject.numCurrentAchievement, 4) << "counted by absolute value";
    EXPECT_TRUE(data.achievementObject.showAchievement);
    EXPECT_EQ(screen->datasSendPopup.size(), 1u) << "one claim for the step, however often it is passed";
    EXPECT_EQ(screen->numberAchievementComplete(), 1);

    const auto stored = JsonArray::FromJson<AchievementData>(engine::Prefs::GetString(AchievementScreenObj::kStoreKey));
    ASSERT_TRUE(stored && stored->size() == 1u);
    EXPECT_EQ(stored->front().achievementObject.numCurrentAchievement, 4);
    // rfind from position 0 can match only at the start, so 0 means the text begins this way. This
    // pins the wrapper name, the first field and the number 3 for USE_SHUFFLE, on which already
    // stored progress depends.
    EXPECT_EQ(engine::Prefs::GetString(AchievementScreenObj::kStoreKey).rfind(R"({"private_ad":[{"achievementsType":3,)", 0), 0u);
}

TEST_F(AchievementsTest, TheLastStepOfALadderIsQueuedAndStoredLikeAnyOther) {
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    host.Step();
    // Puts the entry straight on the second step, goal 5, without claiming the first. Five single
    // calls then reach the goal exactly, with no further step to move to.
    screen->GetCurrentAchievement(AchievementsType::USE_SHUFFLE)->achievementObject = screen->achievementGroups[0].achievementObjects[1];
    for (int i = 0; i < 5; ++i) AchievementScreenObj::SetAchievement(AchievementsType::USE_SHUFFLE, 1);
    EXPECT_EQ(screen->datasSendPopup.size(), 1u);
    EXPECT_EQ(screen->numberAchievementComplete(), 1);
    const auto stored = JsonArray::FromJson<AchievementData>(engine::Prefs::GetString(AchievementScreenObj::kStoreKey));
    ASSERT_TRUE(stored && stored->size() == 1u);
    EXPECT_EQ(stored->front().achievementObject.numCurrentAchievement, 5) << "the goal reached is kept";
}

TEST_F(AchievementsTest, TheStoredStateComesBackAtTheNextStart) {
    AchievementData stored;
    stored.achievementsType = static_cast<int>(AchievementsType::USE_SHUFFLE);
    stored.nameAchievement = "Shuffler";
    stored.goldReward = 25;
    stored.achievementObject.numCurrentAchievement = 2;
    stored.achievementObject.numRequestComplete = 3;
    stored.achievementObject.level = 1;
    engine::Prefs::SetString(AchievementScreenObj::kStoreKey, JsonArray::ToJson(std::vector<AchievementData>{stored}));
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    // Called directly instead of through a host step, after both the stored text and the switch
    // are in place. The record leaves isActive at its default, yet the entry must come back active
    // like its group.
    screen->UpdateDataAchievement();
    const AchievementData& data = *screen->GetCurrentAchievement(AchievementsType::USE_SHUFFLE);
    EXPECT_TRUE(data.isActive);
    EXPECT_EQ(data.achievementObject.numCurrentAchievement, 2);
    // The restored 2 plus 1 reaches the goal of 3; a count that restarted at 0 would queue
    // nothing.
    AchievementScreenObj::SetAchievement(AchievementsType::USE_SHUFFLE, 1);
    EXPECT_EQ(screen->datasSendPopup.size(), 1u);
}

}  // namespace
