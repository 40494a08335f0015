/*
 * Plays full ad life cycles against the test ad network: load, show, countdown, close or failure.
 * The module under test issues the requests, and the tests answer as the player by calling the
 * network's static report functions, then Settle so that the outcome reaches callbacks, hooks and
 * analytics. Network and config are shared static state, so a test that changes the config resets
 * the network and builds a new module before going on. The last two tests put AdsShower on a scene
 * object and step engine frames instead of settling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/AdsShower.h"
#include "game/services/MediationAdsModule.h"
#include "platform/AdNetwork.h"
#include "platform/PrimaryAnalytics.h"
#include "support/TestHost.h"
#include "unit/game/services/AnalyticsRecorder.h"
#include "unit/platform/PlatformTestSupport.h"

using platform::AdNetwork;
using namespace platform_test;

namespace {

// The module over the network with one-frame loads and a presenter that only records the cards;
// the test plays the player's part through the network's reports.
class MediationAdsModuleTest : public PlatformTest {
protected:
    void SetUp() override {
        // The base set-up runs first, and the config is filled in before the module is built,
        // because Initialize starts the network with the key found there.
        PlatformTest::SetUp();
        Config().assetsDir = LEXICOMB_ASSETS_DIR;
        Config().adsAppKey = "0a1b2c3d4";
        Config().adsOverrides = {{"load_frames", "1"}};
        AdNetwork::SetCardPresenter([this](AdNetwork::Format, const std::string&) { ++cards; });
        module = std::make_unique<Ads::MediationAdsModule>();
        module->Initialize();
        Settle();
    }
    void TearDown() override {
        // The module goes while the platform is still up; the base tear-down follows.
        module.reset();
        PlatformTest::TearDown();
    }
    // Shows a rewarded video whose results are recorded.
    void ShowRewarded(AdsPlacement placement = AdsPlacement::GetGoldOnPanelClickRewarded) {
        // One entry is added per callback, so the size of results counts the calls and a double
        // reward would show up as {true, true}.
        module->ShowRewardVideo([this](bool earned) { results.push_back(earned); }, placement);
        Settle();
    }

    // Built with the fixture, before SetUp creates the module, so events from initialisation
    // onwards can be counted.
    analytics_test::AnalyticsRecorder analytics;
    std::unique_ptr<Ads::MediationAdsModule> module;
    std::vector<bool> results;
    int cards = 0;
};

TEST_F(MediationAdsModuleTest, PlacementsHaveTheirMemberNames) {
    EXPECT_EQ(Ads::MediationAdsModule::GetPlacementId(AdsPlacement::WinGameInterstitial), "WinGameInterstitial");
    EXPECT_EQ(Ads::MediationAdsModule::GetPlacementId(AdsPlacement::GamePlayBanner), "GamePlayBanner");
    // 17 is cast to a placement without a name, and the lookup answers with an empty string.
    EXPECT_EQ(Ads::MediationAdsModule::GetPlacementId(static_cast<AdsPlacement>(17)), "");
}

TEST_F(MediationAdsModuleTest, ARewardedVideoWatchedToTheEndPaysOnceAtItsClose) {
    int before = 0, after = 0;
    module->SetOnBeforeRewardedShowAds([&] { ++before; });
    module->SetOnAfterRewardedShowAds([&] { ++after; });
    ASSERT_TRUE(module->IsRewardedVideoAvailable(AdsPlacement::GetGoldOnPanelClickRewarded));
    ShowRewarded();
    EXPECT_EQ(before, 2) << "opened and started";
    AdNetwork::CountdownEnded();
    Settle();
    // The end of the countdown only marks the reward as earned; the callback waits for the card to
    // close, which is why results is still empty here.
    EXPECT_TRUE(module->rewardedVideoResult);
    EXPECT_TRUE(results.empty()) << "the result comes with the close";
    AdNetwork::CardClosed();
    Settle();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(analytics.Count("action_is_rewarded_show"), 1);
}

TEST_F(MediationAdsModuleTest, ARewardedVideoClosedEarlyCallsBackFalse) {
    ShowRewarded();
    AdNetwork::CardClosed();
    Settle();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(MediationAdsModuleTest, AStraySecondCloseDoesNotRunTheCallbackAgain) {
    ShowRewarded();
    AdNetwork::CountdownEnded();
    // Countdown and close are reported without a Settle between them, and the reward must still
    // come out as earned.
    AdNetwork::CardClosed();
    Settle();
    // Raises the close event directly, with no card left to close. The first close has to use up
    // the stored callback, or this one would pay again and log a second show.
    AdNetwork::Events().rewardedVideoClosed.Invoke();
    EXPECT_EQ(results, std::vector<bool>{true}) << "no double reward";
    EXPECT_EQ(analytics.Count("action_is_rewarded_show"), 1);
}

TEST_F(MediationAdsModuleTest, ARewardedShowThatFailsStillDeliversFalseOnce) {
    // Nothing loaded: no fill, and the one ready is used up.
    ShowRewarded();
    AdNetwork::CardClosed();
    // The override joins the one-frame load setting already in the list. It is followed by a
    // network reset and a new module, so the next loads run with no rewarded fill.
    Config().adsOverrides.emplace_back("fill.rewarded", "0");
    AdNetwork::ResetForTests();
    module = std::make_unique<Ads::MediationAdsModule>();
    module->Initialize();
    Settle();
    // Drops whatever the first, early-closed show delivered, so the single false below can come
    // only from the show that had nothing loaded.
    results.clear();
    ASSERT_FALSE(module->IsRewardedLoaded());
    ShowRewarded();
    EXPECT_EQ(results, std::vector<bool>{false});
    // A late failure report finds no callback waiting, so results keeps its one entry.
    AdNetwork::Events().rewardedVideoShowFailed.Invoke("again");
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(MediationAdsModuleTest, InterstitialHooksRunAtOpenAndClose) {
    std::vector<std::string> steps;
    module->SetOnBeforeShowAds([&] { steps.push_back("before"); });
    module->SetOnAfterShowAds([&] { steps.push_back("after"); });
    // Unlike the rewarded video, which is ready after SetUp, an interstitial has to be asked for
    // with LoadInterstitial before it becomes available.
    EXPECT_FALSE(module->IsInterstitialAvailable(AdsPlacement::WinGameInterstitial));
    module->LoadInterstitial();
    Settle();
    ASSERT_TRUE(module->IsInterstitialAvailable(AdsPlacement::WinGameInterstitial));
    module->ShowInterstitial(AdsPlacement::WinGameInterstitial);
    Settle();
    EXPECT_EQ(cards, 1);
    AdNetwork::CardClosed();
    Settle();
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(analytics.Count("action_is_inter_show"), 1);
}

TEST_F(MediationAdsModuleTest, TheModuleStartsTheNetworkWithTheConfiguredKey) {
    EXPECT_TRUE(AdNetwork::IsInitialized());
    EXPECT_TRUE(AdNetwork::TracksNetworkState());
    // The old module is released before the network it used is reset; the new one then starts from
    // a clean network with the changed key.
    module.reset();
    AdNetwork::ResetForTests();
    Config().adsAppKey = "not-a-key";
    module = std::make_unique<Ads::MediationAdsModule>();
    module->Initialize();
    Settle();
    EXPECT_FALSE(AdNetwork::IsInitialized());
    EXPECT_FALSE(module->IsRewardedVideoAvailable(AdsPlacement::GetGoldOnPanelClickRewarded));
    // With the key refused, a load request is harmless but leads to nothing, so availability stays
    // false even after settling.
    module->LoadInterstitial();
    Settle();
    EXPECT_FALSE(module->IsInterstitialAvailable(AdsPlacement::WinGameInterstitial));
}

TEST_F(MediationAdsModuleTest, ShowBannerBeforeAnyLoadStartsALoad) {
    std::vector<std::string> lines;
    // The listener writes to a local vector by reference and must be removed before that vector
    // goes out of scope.
    const int listener = engine::Log::AddListener([&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(module->isBannerLoaded);
    // With no banner loaded this call starts a load and shows nothing. The load does not show the
    // banner by itself as far as this test relies on it: a second call after Settle puts it on
    // screen.
    module->ShowBanner();
    EXPECT_FALSE(AdNetwork::IsBannerShown());
    Settle();
    EXPECT_TRUE(module->isBannerLoaded);
    module->ShowBanner();
    EXPECT_TRUE(AdNetwork::IsBannerShown());
    AdNetwork::BannerClicked();
    Settle();
    engine::Log::RemoveListener(listener);
    // Whole lines are compared, so a longer line that merely contains the event name would not
    // count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "BannerOnAdLoadedEvent"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "BannerOnAdClickedEvent"), 1);
}

TEST_F(MediationAdsModuleTest, AnImpressionIsLoggedStraightToThePrimaryServiceWithSixParameters) {
    platform::PrimaryAnalytics::SetAnalyticsCollectionEnabled(true);
    module->LoadInterstitial();
    Settle();
    module->ShowInterstitial(AdsPlacement::WinGameInterstitial);
    Settle();
    std::vector<std::string> impressions;
    for (const std::string& line : FileLines("analytics.jsonl")) {
        if (line.find("\"ad_impression\"") != std::string::npos) impressions.push_back(line);
    }
    ASSERT_EQ(impressions.size(), 1u);
    const std::string& line = impressions[0];
    const std::vector<std::string> order = {"\"ad_platform\":\"house\"", "\"ad_source\":\"house\"",
                                            "\"ad_unit_name\":\"house_interstitial_card\"", "\"ad_format\":\"interstitial\"",
                                            "\"currency\":\"USD\"", "\"value\":\"0.006\""};
    // Each search starts where the previous member was found, so the loop proves the order as well
    // as the presence: "ad_source" standing before "ad_platform" would not be found.
    size_t at = 0;
    for (const std::string& member : order) {
        const size_t found = line.find(member, at);
        ASSERT_NE(found, std::string::npos) << member << " in " << line;
        at = found;
    }
}

// AdsShower over the module, on a scene object.
class AdsShowerOverNetwork : public MediationAdsModuleTest {
protected:
    // Constructed before SetUp and destroyed after TearDown, so the engine is there for the
    // module's whole life.
    testing_support::TestHost host;
};

TEST_F(AdsShowerOverNetwork, ShowAdWithRewardedDoesNothingAndNoAdsStopsEverything) {
    AdsShower* shower = engine::GameObject::Create("Ads")->AddComponent<AdsShower>();
    host.Step(3);
    // The callback fails the test if it runs at all: for the rewarded type ShowAd opens no card,
    // logs no attempt and drops the callback.
    shower->ShowAd(AdType::Rewarded, AdsPlacement::GetGoldOnPanelClickRewarded, [] { FAIL() << "no hook for rewarded"; });
    host.Step(3);
    EXPECT_FALSE(AdNetwork::ShowingCard().has_value());
    EXPECT_FALSE(host.Logged("[ADS] trying to show ads"));

    shower->isNoAds = true;
    shower->ShowAd(AdType::Interstitial, AdsPlacement::WinGameInterstitial, nullptr);
    host.Step(3);
    EXPECT_FALSE(AdNetwork::ShowingCard().has_value());

    // The flag is read at each ShowAd call, so clearing it is enough to bring ads back without a
    // restart.
    shower->isNoAds = false;
    std::vector<std::string> steps;
    // These events are static and outlive the test, while the handlers hold a reference to the
    // local steps; hence the removal by id further down.
    const uint64_t before = AdsShower::OnBeforeShowAds.Add([&steps] { steps.push_back("before"); });
    const uint64_t after = AdsShower::OnAfterShowAds.Add([&steps] { steps.push_back("after"); });
    ASSERT_TRUE(shower->IsInterstitialAvailable(AdsPlacement::WinGameInterstitial)) << "loaded at start-up";
    shower->ShowAd(AdType::Interstitial, AdsPlacement::WinGameInterstitial, [&steps] { steps.push_back("closed"); });
    host.Step(3);
    EXPECT_EQ(AdNetwork::ShowingCard(), AdNetwork::Format::Interstitial);
    EXPECT_TRUE(host.Logged("[ADS] trying to show ads: Interstitial, WinGameInterstitial"));
    AdNetwork::CardClosed();
    host.Step(3);
    AdsShower::OnBeforeShowAds.Remove(before);
    AdsShower::OnAfterShowAds.Remove(after);
    // The shared after-show event runs before the callback given to this one ShowAd call.
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after", "closed"}));
}

TEST_F(AdsShowerOverNetwork, TheAppsPauseStateReachesTheNetwork) {
    engine::GameObject::Create("Ads")->AddComponent<AdsShower>();
    host.Step();
    // The pause change is followed by one frame before the network is asked, and the same goes for
    // the resume.
    host.GetEngine().SetApplicationPaused(true);
    host.Step();
    EXPECT_TRUE(AdNetwork::IsPaused());
    host.GetEngine().SetApplicationPaused(false);
    host.Step();
    EXPECT_FALSE(AdNetwork::IsPaused());
}

}  // namespace
