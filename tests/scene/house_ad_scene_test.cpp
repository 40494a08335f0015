/*
 * Drives the house advert card by touch and back key over a level won in the test scene, and
 * checks what the player gets once it closes. SetUp selects the house network, builds the base
 * scene, adds the card and keeps a pointer to it. A test then starts and wins a level and leaves
 * the popup by one of two buttons: next level may bring an interstitial, double reward brings a
 * card with a countdown. Results are read from the player's record, the event list, the log and
 * the current screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/HouseAdCardBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "platform/AdNetwork.h"
#include "platform/overlays/HouseAdCard.h"
#include "scene/HouseAdNetwork.h"
#include "support/TouchDriver.h"
#include "unit/game/screens/WinTestScene.h"

using namespace win_test;

namespace {

// The house cards over a won level, driven by touch: the interstitial after the next-level button
// from ShowAdsAfterLevel on, and the rewarded card of the doubled daily reward.
class HouseAdScene : public WinTest {
protected:
    // The network is chosen before the base scene is built and forgotten after that scene is torn
    // down, so it is in place for the scene's whole life.
    void SetUp() override {
        house_ad_test::UseHouseAdNetwork();
        WinTest::SetUp();
        HouseAdCardBuilder::Add(*engine::GameObject::Create("Services"));
        host.Step(3);
        card = engine::FindObjectOfType<platform::HouseAdCard>();
        ASSERT_NE(card, nullptr);
    }
    void TearDown() override {
        WinTest::TearDown();
        house_ad_test::ForgetHouseAdNetwork();
    }

    void Win() {
        session->WinGame();
        // The popup opens after a delay, and the extra 0.05 s carries the clock just past it.
        host.Advance(GameManager::kWinPopupDelay + 0.05);
        ASSERT_TRUE(Shown());
    }
    // Wins the player's current level so that the record's last level becomes lastLevel, then
    // leaves the popup by its next-level button.
    void WinAndGoOn(int lastLevel) {
        // WinAndGoOn(4) stores 3, starts level 3 and wins it, which moves the record to 4; the
        // assertion after the win confirms that step before the button is pressed.
        Record().lastLevel = lastLevel - 1;
        Start(lastLevel - 1);
        Win();
        ASSERT_EQ(Record().lastLevel, lastLevel);
        Click(NextButton());
        host.Step(3);
    }
    void TapOn(const engine::GameObject& object) { touch.Tap(object.transform->GetWorldCenter()); }
    bool CountdownShows(const std::string& seconds) const {
        // A missing or hidden countdown counts as not showing, whatever its text says.
        return card->countdown && card->countdown->ActiveInHierarchy() && card->countdownText->text == seconds;
    }

    testing_support::TouchDriver touch{host};
    platform::HouseAdCard* card = nullptr;
};

TEST_F(HouseAdScene, NoInterstitialWhileTheLastLevelIsShowAdsAfterLevel) {
    // Together with the next test this pins the boundary: at 3 no advert is even attempted, hence
    // the log check, and at 4 one appears.
    WinAndGoOn(3);
    EXPECT_FALSE(card->IsShowing());
    EXPECT_FALSE(host.Logged("[ADS] trying to show ads"));
}

TEST_F(HouseAdScene, AnInterstitialPastShowAdsAfterLevelClosesOnTheFirstTap) {
    WinAndGoOn(4);
    ASSERT_TRUE(card->IsShowing());
    EXPECT_TRUE(host.Logged("[ADS] trying to show ads: Interstitial, WinGameInterstitial"));
    EXPECT_FALSE(card->countdown->ActiveInHierarchy()) << "an interstitial has no countdown";
    // IsShowing holds as soon as the card is requested, while IsShown is expected only after this
    // half second, before the close button is tapped.
    host.Advance(0.5);
    ASSERT_TRUE(card->IsShown());
    TapOn(*card->closeButton->gameObject);
    EXPECT_FALSE(card->IsShowing());
    host.Step(2);
    EXPECT_EQ(Count(Events(), "action_is_inter_show"), 1);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(HouseAdScene, TheBackKeyClosesTheCardAndNotTheScreenUnderIt) {
    WinAndGoOn(4);
    ASSERT_TRUE(card->IsShowing());
    // Read while the card is up, so the comparison below tells whether the key also reached the
    // screen beneath.
    const std::string screen = screens->CurrentScreenId();
    engine::Input::InjectBackKey();
    host.Step(3);
    EXPECT_FALSE(card->IsShowing());
    EXPECT_EQ(screens->CurrentScreenId(), screen);
    EXPECT_EQ(Count(Events(), "action_is_inter_show"), 1);
}

TEST_F(HouseAdScene, ARewardedCardWatchedToItsEndDoublesTheDailyReward) {
    Start(8, true);
    // Taken before the win, so the 120 expected at the end is everything gained since the level
    // started.
    const int goldBefore = Record().gold;
    Win();
    Click(popup->btn_x2Reward.Get());
    host.Step(2);
    ASSERT_TRUE(card->IsShowing());
    EXPECT_TRUE(CountdownShows("5"));
    host.Advance(2.0);
    EXPECT_TRUE(CountdownShows("3"));
    EXPECT_FALSE(card->collectButton->gameObject->ActiveInHierarchy());
    // 2.0 + 3.1 = 5.1 s, just past the countdown of 5, so it gives way to the collect button.
    host.Advance(3.1);
    EXPECT_FALSE(card->countdown->ActiveInHierarchy());
    ASSERT_TRUE(card->collectButton->gameObject->ActiveInHierarchy());
    TapOn(*card->collectButton->gameObject);
    EXPECT_FALSE(card->IsShowing());
    host.Advance(2.5);
    EXPECT_EQ(Record().gold, goldBefore + 120);
    EXPECT_EQ(Count(Events(), "action_is_rewarded_show"), 1);
}

TEST_F(HouseAdScene, ARewardedCardClosedEarlyPaysNothing) {
    Start(8, true);
    const int goldBefore = Record().gold;
    Win();
    Click(popup->btn_x2Reward.Get());
    host.Step(2);
    host.Advance(2.0);
    ASSERT_TRUE(card->IsShowing());
    TapOn(*card->closeButton->gameObject);
    EXPECT_FALSE(card->IsShowing());
    host.Advance(2.5);
    EXPECT_EQ(Record().gold, goldBefore);
    EXPECT_EQ(screens->CurrentScreenId(), "menu") << "the popup goes on without the reward";
}

TEST_F(HouseAdScene, APausedAppHoldsTheCountdown) {
    Start(8, true);
    Win();
    Click(popup->btn_x2Reward.Get());
    host.Step(2);
    platform::AdNetwork::OnApplicationPause(true);
    // Longer than the whole countdown, so a clock that kept running would have finished. The full
    // 5 s are still due after the resume, hence the 5.1 s below.
    host.Advance(6.0);
    EXPECT_TRUE(CountdownShows("5"));
    platform::AdNetwork::OnApplicationPause(false);
    host.Advance(5.1);
    EXPECT_TRUE(card->collectButton->gameObject->ActiveInHierarchy());
}

}  // namespace
