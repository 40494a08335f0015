/*
 * Drives the advert network through initialising, loading, showing and closing, and compares the
 * callbacks it raises with exact lists. Start attaches recorders and then initialises; the tests
 * stand in for the player by calling CardClosed and CountdownEnded, and Settle runs frames until
 * the queue is empty. Everything recorded piles up in calls, so a test clears it just before the
 * stretch it wants to check. Overrides of the shipped settings are added before Start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "unit/platform/PlatformTestSupport.h"

using platform::AdNetwork;
using namespace platform_test;

namespace {

constexpr const char* kKey = "0a1b2c3d4";
const std::vector<AdNetwork::Format> kUnits = {AdNetwork::Format::RewardedVideo, AdNetwork::Format::Interstitial,
                                               AdNetwork::Format::Banner};

// The network over the shipped settings, one-frame loads, a presenter that records the cards and
// every callback recorded by name in the order raised.
class AdNetworkTest : public PlatformTest {
protected:
    void SetUp() override {
        // Must come first, because the base replaces the whole configuration and would discard the
        // two settings below. Tests then append to adsOverrides; assigning a new list would lose
        // the one-frame loads.
        PlatformTest::SetUp();
        Config().assetsDir = LEXICOMB_ASSETS_DIR;
        Config().adsOverrides = {{"load_frames", "1"}};
    }
    void Start(const std::string& key = kKey) {
        // The presenter and the handlers are in place before Init, so the callback of the rewarded
        // load at start is recorded too. Tests that call Start twice reset the network in between.
        AdNetwork::SetCardPresenter([this](AdNetwork::Format, const std::string& placement) { cards.push_back(placement); });
        AdNetwork::Callbacks& e = AdNetwork::Events();
        Record(e.rewardedVideoOpened, "opened");
        Record(e.rewardedVideoStarted, "started");
        Record(e.rewardedVideoEnded, "ended");
        Record(e.rewardedVideoClosed, "closed");
        e.rewardedVideoRewarded.Add([this](const std::string&) { calls.push_back("rewarded"); });
        e.rewardedVideoShowFailed.Add([this](const std::string&) { calls.push_back("show failed"); });
        e.rewardedVideoAvailabilityChanged.Add([this](bool available) { calls.push_back(available ? "available" : "unavailable"); });
        // Interstitials share the names opened, closed and show failed with rewarded videos, so a
        // recorded list does not tell the formats apart.
        Record(e.interstitialReady, "ready");
        e.interstitialLoadFailed.Add([this](const std::string&) { calls.push_back("load failed"); });
        Record(e.interstitialOpened, "opened");
        Record(e.interstitialShowSucceeded, "show succeeded");
        Record(e.interstitialClosed, "closed");
        e.interstitialShowFailed.Add([this](const std::string&) { calls.push_back("show failed"); });
        e.impressionSucceeded.Add([this](std::optional<AdNetwork::ImpressionData> data) {
            // The call is recorded even when no data comes with it, so impressions can be shorter
            // than the number of impression calls.
            calls.push_back("impression");
            if (data) impressions.push_back(*data);
        });
        AdNetwork::Init(key, kUnits);
        Settle();
    }
    void Record(engine::Event<>& event, const char* name) {
        // Only the pointer is copied, so name has to outlive the handler; the callers pass string
        // literals.
        event.Add([this, name] { calls.push_back(name); });
    }
    void LoadInterstitial() {
        AdNetwork::LoadInterstitial();
        Settle();
    }
    // Loads an interstitial and shows it for placement; the calls since.
    std::vector<std::string> ShowInterstitial(const std::string& placement) {
        LoadInterstitial();
        // Drops the ready of the load, so the returned list covers the show alone. The card is
        // left open, and the caller has to close it.
        calls.clear();
        AdNetwork::ShowInterstitial(placement);
        Settle();
        return calls;
    }

    std::vector<std::string> calls;
    std::vector<std::string> cards;
    std::vector<AdNetwork::ImpressionData> impressions;
};

TEST_F(AdNetworkTest, LoadsEndOnALaterFrameAndFillByTheSettings) {
    Start();
    EXPECT_TRUE(AdNetwork::IsRewardedVideoAvailable()) << "the rewarded video loads at start";
    // Calls the network directly, since the fixture's helper would settle at once and hide the
    // frame in which nothing is ready yet.
    AdNetwork::LoadInterstitial();
    EXPECT_FALSE(AdNetwork::IsInterstitialReady());
    Frame();
    EXPECT_TRUE(AdNetwork::IsInterstitialReady());
    EXPECT_EQ(calls, (std::vector<std::string>{"available", "ready"}));
}

TEST_F(AdNetworkTest, WithoutFillNothingBecomesReady) {
    Config().adsOverrides.emplace_back("fill.interstitial", "0");
    Config().adsOverrides.emplace_back("fill.rewarded", "0");
    Start();
    LoadInterstitial();
    EXPECT_FALSE(AdNetwork::IsInterstitialReady());
    EXPECT_FALSE(AdNetwork::IsRewardedVideoAvailable());
    // The single entry comes from the interstitial. A rewarded video that does not fill raises
    // nothing, as its availability never changed.
    EXPECT_EQ(calls, (std::vector<std::string>{"load failed"}));
    calls.clear();
    AdNetwork::ShowRewardedVideo("GetGoldOnPanelClickRewarded");
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"show failed"}));
    EXPECT_TRUE(cards.empty());
}

TEST_F(AdNetworkTest, ASettingThatIsNotANumberKeepsItsDefault) {
    Config().adsOverrides.emplace_back("fill.interstitial", "lots");
    Config().adsOverrides.emplace_back("cap.WinGameInterstitial", "2x");
    Start();
    LoadInterstitial();
    // Reading the text as 0 would make this load fail, as in the test above.
    EXPECT_TRUE(AdNetwork::IsInterstitialReady()) << "every load fills";
    EXPECT_FALSE(AdNetwork::IsPlacementCapped("WinGameInterstitial"));
}

TEST_F(AdNetworkTest, AMalformedKeyLeavesTheNetworkWithoutAdverts) {
    // Each key departs from the accepted one in its own way: empty, one character short, capitals,
    // one character too long, and a z in the last place.
    for (const std::string key : {"", "0a1b2c3d", "0A1B2C3D4", "0a1b2c3d4e", "0a1b2c3dz"}) {
        AdNetwork::ResetForTests();
        Start(key);
        EXPECT_FALSE(AdNetwork::IsInitialized()) << key;
        EXPECT_FALSE(AdNetwork::IsRewardedVideoAvailable()) << key;
    }
}

TEST_F(AdNetworkTest, CallbacksComeInTheOrderOfAMediationSdk) {
    Start();
    EXPECT_EQ(ShowInterstitial("WinGameInterstitial"), (std::vector<std::string>{"opened", "show succeeded", "impression"}));
    AdNetwork::CardClosed();
    AdNetwork::CardClosed();
    // Cleared after both CardClosed calls and before any frame runs, so the closed checked below
    // is one delivered by the queue and not raised inside the call.
    calls.clear();
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"closed"})) << "one card closes once";

    // Rewarded, watched to the end.
    calls.clear();
    // No load is needed, as the video loaded at start is still unused. Showing it gives
    // unavailable first, and the next load gives available at the end.
    AdNetwork::ShowRewardedVideo("GetGoldOnPanelClickRewarded");
    Settle();
    // The countdown ends before the card closes, which is what earns the reward; rewarded is
    // raised ahead of closed.
    AdNetwork::CountdownEnded();
    AdNetwork::CardClosed();
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"unavailable", "opened", "impression", "started", "ended", "rewarded", "closed",
                                               "available"}));

    // Rewarded, closed early.
    calls.clear();
    AdNetwork::ShowRewardedVideo("");
    Settle();
    AdNetwork::CardClosed();
    // Comes after the close and must be ignored, so neither ended nor rewarded appears. The empty
    // placement is replaced by kDefaultPlacement.
    AdNetwork::CountdownEnded();
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"unavailable", "opened", "impression", "started", "closed", "available"}));
    EXPECT_EQ(cards.back(), AdNetwork::kDefaultPlacement);
}

TEST_F(AdNetworkTest, ACardWhosePresenterWentEndsAsAFailedShow) {
    Start();
    AdNetwork::ShowRewardedVideo("GetGoldOnPanelClickRewarded");
    // The card reaches the presenter on a later frame, so removing it here, after the show was
    // accepted, leaves the card with nowhere to go. Clearing calls drops whatever the show itself
    // raised.
    AdNetwork::SetCardPresenter(nullptr);
    calls.clear();
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"show failed", "available"})) << "the video unseen, another one loads";
    EXPECT_FALSE(AdNetwork::ShowingCard().has_value());
}

TEST_F(AdNetworkTest, ImpressionsCarryTheNetworkTheUnitAndTheRevenue) {
    Start();
    ShowInterstitial("WinGameInterstitial");
    // The asserts end the test before an index or a dereference of something absent.
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].adNetwork, "house");
    EXPECT_EQ(impressions[0].instanceName, "house_interstitial_card");
    EXPECT_EQ(impressions[0].adUnit, "interstitial");
    ASSERT_TRUE(impressions[0].revenue.has_value());
    EXPECT_DOUBLE_EQ(*impressions[0].revenue, 0.006);
}

TEST_F(AdNetworkTest, APlacementIsCappedPerHourAcrossRestarts) {
    Config().adsOverrides.emplace_back("cap.WinGameInterstitial", "2");
    Start();
    for (int show = 0; show < 2; ++show) {
        EXPECT_FALSE(AdNetwork::IsPlacementCapped("WinGameInterstitial"));
        ShowInterstitial("WinGameInterstitial");
        AdNetwork::CardClosed();
        // The shows happen at 0 and 60 seconds, and the clock stands at 120 after the loop.
        engine::Clock::Advance(60);
    }
    EXPECT_TRUE(AdNetwork::IsPlacementCapped("WinGameInterstitial"));
    EXPECT_FALSE(AdNetwork::IsPlacementCapped("BoostedWinGameRewardRewarded")) << "caps are per placement";
    EXPECT_EQ(ShowInterstitial("WinGameInterstitial"), (std::vector<std::string>{"show failed"}));

    Restart();
    Start();
    EXPECT_TRUE(AdNetwork::IsPlacementCapped("WinGameInterstitial")) << "the shows are kept in the data folder";
    // Brings the clock to exactly kCapWindowSeconds after the first show, which no longer counts
    // at that age. The second show is 60 seconds younger and still counts, giving 1 of 2. The
    // refused show at 120 must not have been counted, or the cap would still hold.
    engine::Clock::Advance(AdNetwork::kCapWindowSeconds - 120);
    EXPECT_FALSE(AdNetwork::IsPlacementCapped("WinGameInterstitial")) << "the first show is an hour old";
}

TEST_F(AdNetworkTest, TheBannerShowsOnlyOnceLoadedAndHides) {
    std::vector<bool> shown;
    AdNetwork::SetBannerPresenter([&](bool visible) { shown.push_back(visible); });
    Start();
    // Asking before a load shows nothing, so the request is repeated after it. Over the whole test
    // the presenter hears one true and one false.
    AdNetwork::DisplayBanner();
    EXPECT_FALSE(AdNetwork::IsBannerShown());
    AdNetwork::LoadBanner();
    Settle();
    AdNetwork::DisplayBanner();
    EXPECT_TRUE(AdNetwork::IsBannerShown());
    AdNetwork::HideBanner();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

TEST_F(AdNetworkTest, ThePauseStateIsKept) {
    Start();
    AdNetwork::OnApplicationPause(true);
    EXPECT_TRUE(AdNetwork::IsPaused());
    // Checks the way back as well, since a state that only ever switched on would pass the first
    // half.
    AdNetwork::OnApplicationPause(false);
    EXPECT_FALSE(AdNetwork::IsPaused());
}

}  // namespace
