// The house adverts over the real game scene, by touch: they promote only what the player can use
// now, a tap on a card's body says what to do, and a rewarded card closed early says why it paid
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/framework/GameToast.h"
#include "game/framework/PopupManager.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/services/AdsShower.h"
#include "game/services/HouseAdBanner.h"
#include "game/services/UserDataStorage.h"
#include "platform/overlays/HouseAdCard.h"
#include "scene/BoardScene.h"
#include "scene/HouseAdNetwork.h"

namespace {

// Serves both as the clock's time and as the stored gift day, which is what makes the gift count
// as taken in LoadToBoard.
const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};
// These titles are compared exactly with the card's text, so they must change together with it.
constexpr const char* kChallengeCard = "Try today's challenge";
constexpr const char* kPacksCard = "New packs every week";

class HouseAdAnswerScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        // The clock, the advert network and the cards are in place before a test loads the scene,
        // so its first adverts already come from them.
        engine::Clock::Set(kToday);
        house_ad_test::UseHouseAdNetwork();
        house_ad_test::AddHouseAdCards();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    }
    void TearDown() override {
        // The scene goes first, while the network and the clock it was using are still in place.
        BoardScene::TearDown();
        house_ad_test::ForgetHouseAdNetwork();
        engine::Clock::UseSystem();
    }

    // Hides the base method of the same name to look up the card as well. Until this has run, card
    // is null and the helpers below cannot be used.
    void LoadToMenu() {
        BoardScene::LoadToMenu();
        card = engine::FindObjectOfType<platform::HouseAdCard>();
        ASSERT_NE(card, nullptr);
    }
    // A returning player at lastLevel who took today's gift, on the board.
    void LoadToBoard(int lastLevel) {
        // Must come before the load, which reads the stored player.
        board_scene::StoreReturningPlayer(lastLevel, kToday);
        LoadToMenu();
        std::string message;
        ASSERT_TRUE(finger.EnterFromMenu(message)) << message;
        ASSERT_TRUE(WaitForBoard());
    }
    static GetCoinsPopup& GetCoins() { return *dynamic_cast<GetCoinsPopup*>(PopupManager::instance->GetPopupById(GetCoinsPopup::kId)); }
    static GameToast& Toast() { return *engine::FindObjectOfType<GameToast>(); }
    // From the board through the gold counter and the free coins' video to its card, faded in.
    void OpenFreeCoinsCard() {
        TapAndSettle(Session().goldContainer->gameObject);
        // The reward button does not take touches at once, so the tap waits until it does.
        ASSERT_TRUE(host.StepUntil([] { return GetCoins().btn_reward->IsInteractable(); }));
        TapAndSettle(GetCoins().btn_reward->gameObject);
        ASSERT_TRUE(card->IsShown());
    }
    // Watches the card up to its collect button and takes it; the title it showed.
    std::string WatchFreeCoinsCard() {
        OpenFreeCoinsCard();
        // Read before collecting, which closes the card.
        const std::string title = card->titleText->text;
        // The extra 0.2 s carries the wait past the end of the countdown, when the collect button
        // can be tapped.
        host.Advance(HouseAdCardBuilder::kCountdownSeconds + 0.2);
        TapAndSettle(card->collectButton->gameObject, 1.0);
        EXPECT_FALSE(card->IsShowing());
        return title;
    }
    // Both parts matter: the label can keep its last text while hidden, so text alone would not
    // prove that the hint is on screen.
    bool HintShows(const std::string& hint) const { return card->hintText->gameObject->ActiveInHierarchy() && card->hintText->text == hint; }

    AutoPlayer finger{host.GetEngine()};
    platform::HouseAdCard* card = nullptr;
};

TEST_F(HouseAdAnswerScene, ARewardedCardClosedEarlySaysToWatchToTheEnd) {
    LoadToBoard(3);
    // Taken before the card opens, to show that closing early leaves the balance as it was.
    const int gold = Session().GetDataInGame()->gold;
    OpenFreeCoinsCard();
    host.Advance(1.0);
    TapAndSettle(card->closeButton->gameObject);
    EXPECT_FALSE(card->IsShowing());
    EXPECT_TRUE(Toast().IsShowing());
    EXPECT_EQ(Toast().Message(), "Watch to the end to collect");
    EXPECT_EQ(Session().GetDataInGame()->gold, gold);
}

TEST_F(HouseAdAnswerScene, ATapOnACardsBodySaysWhatToDoNow) {
    LoadToBoard(3);
    OpenFreeCoinsCard();
    // The same card object shows the rewarded advert and the interstitial, so this pointer serves
    // for both halves of the test.
    engine::GameObject* body = card->bodyButton->gameObject;
    TapAndSettle(body);
    EXPECT_TRUE(HintShows(card->waitHint)) << "while it counts down";
    EXPECT_TRUE(card->IsShowing()) << "the tap closes nothing";
    // The settling after the first tap has already used part of the countdown, so a full one more
    // is enough to finish it.
    host.Advance(HouseAdCardBuilder::kCountdownSeconds);
    TapAndSettle(body);
    EXPECT_TRUE(HintShows(card->collectHint)) << "once watched";
    host.Advance(2.5);
    EXPECT_FALSE(card->hintText->gameObject->ActiveInHierarchy()) << "the hint goes by itself";
    // Collecting closes the rewarded card, which clears the way for the interstitial.
    TapAndSettle(card->collectButton->gameObject, 1.0);

    // An interstitial closes by its cross.
    ASSERT_TRUE(host.StepUntil([] { return AdsShower::Instance()->IsInterstitialAvailable(AdsPlacement::WinGameInterstitial); }));
    // No callback is passed, as the test looks only at the card.
    AdsShower::Instance()->ShowAd(AdType::Interstitial, AdsPlacement::WinGameInterstitial, nullptr);
    host.Advance(0.5);
    ASSERT_TRUE(card->IsShown());
    EXPECT_FALSE(card->hintText->gameObject->ActiveInHierarchy()) << "a new card starts without a hint";
    TapAndSettle(body);
    EXPECT_TRUE(HintShows(card->closeHint));
}

TEST_F(HouseAdAnswerScene, TheCardsPromoteTheChallengeOnlyOnceItIsUnlocked) {
    LoadToBoard(3);
    // Asked twice, so that a turn to the next card would not bring up the challenge either.
    for (int show = 0; show < 2; ++show) EXPECT_EQ(WatchFreeCoinsCard(), kPacksCard) << "before level 5, with the gift taken";
    // Changed in the running session without a reload: the very next card follows it, so the
    // choice is made when a card is shown. Level 3 gives the packs, level 6 the challenge.
    Session().GetDataInGame()->lastLevel = 6;
    EXPECT_EQ(WatchFreeCoinsCard(), kChallengeCard);
    DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
    EXPECT_EQ(WatchFreeCoinsCard(), kPacksCard) << "the challenge is off with the achievements switch";
}

TEST_F(HouseAdAnswerScene, TheBannerPromotesTheGiftOnlyWhileItWaits) {
    // No returning player is stored here, as that one has taken the gift and the banner would have
    // nothing waiting to promote.
    LoadToMenu();
    ASSERT_TRUE(AutoPlayer::GiftShowing()) << "a new player's gift";
    const HouseAdBanner* banner = engine::FindObjectOfType<HouseAdBanner>();
    ASSERT_NE(banner, nullptr);
    host.Advance(5.5);
    ASSERT_TRUE(banner->strip->ActiveInHierarchy());
    EXPECT_EQ(banner->lineText->text, "Your daily gift is waiting");
    std::string message;
    ASSERT_TRUE(finger.TakeDailyGift(message)) << message;
    // Two frames are enough for the change: the strip stays up and only its line is replaced.
    host.Step(2);
    EXPECT_TRUE(banner->strip->ActiveInHierarchy());
    EXPECT_EQ(banner->lineText->text, "New packs of words to find");
}

}  // namespace
