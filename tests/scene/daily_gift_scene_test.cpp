/*
 * Plays the daily gift by simulated taps, from a scene load to the gold it pays, and reads the
 * outcome from the preferences, the live session and the text on the counters. A test may first
 * store a player and set the clock; Load then starts the scene on whatever is stored. Calling Load
 * again in the same test stands for quitting and starting anew, since the preferences outlive the
 * scene. The fixture's static helpers look popups and screens up on each call, so they follow such
 * a reload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/BuyCoinsPopup.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"

namespace {

// Stored as the last gift day, this date means the gift is taken; 13 May, one day earlier, means
// it is due.
const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};
// The base of the sums below: an unpaid 30 must bring the stored balance to 130, a rejected one
// leaves 100.
constexpr int kReturningGold = 100;

// The daily gift and the gold counters in the real game scene, by touch, on the settable clock.
class GiftScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        // Fixed before a test loads the scene, so whether a gift is due follows from the stored
        // date and not from the day the tests run.
        engine::Clock::Set(kToday);
    }
    void TearDown() override {
        // The set time is global state, so it has to be undone here or it would carry over into
        // later tests.
        engine::Clock::UseSystem();
        BoardScene::TearDown();
    }

    // A returning player whose last gift was on giftDay.
    static void StoreReturning(const engine::DateTime& giftDay) {
        DataInGame stored;
        stored.lastLevel = 2;
        stored.gold = kReturningGold;
        // Only the date is kept. The hours and minutes of giftDay are dropped, so a gift is tied
        // to a calendar day.
        stored.dayGift = giftDay.day;
        stored.monthGift = giftDay.month;
        stored.yearGift = giftDay.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }
    // Loads the scene on the current store (a start of the game) and steps until the menu is in.
    void Load() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        // A failed ASSERT leaves only this helper and not the test that called it, so a test still
        // needs its own check of what it relies on.
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); })) << "the menu did not come";
        host.Advance(0.5);
    }
    // Needs a loaded scene. Call it again after another Load instead of holding on to the
    // reference.
    static DailyGiftPopup& Gift() { return *dynamic_cast<DailyGiftPopup*>(PopupOf(DailyGiftPopup::kId)); }
    static Popup* PopupOf(const std::string& id) { return PopupManager::instance->GetPopupById(id); }
    static bool Shown(const std::string& id) { return PopupOf(id)->gameObject->ActiveInHierarchy() && PopupOf(id)->IsShowing(); }
    // Reads what was saved, not the session in memory. A record that does not parse becomes a
    // default one, so the test fails on a compared value and not on an empty optional.
    static DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }
    // The screen need not be the one on top: the counter is found through its own header, which
    // lets a test read the levels counter from the menu.
    static engine::GameObject* Counter(const std::string& screenId) {
        return ScreenObjManager::Instance()->GetScreenById(screenId)->gameObject->Find("Header")->Find("Gold");
    }
    static std::string CounterText(const std::string& screenId) {
        return Counter(screenId)->Find("Frame/Amount")->GetComponent<engine::Text>()->text;
    }
    // Stops before the tap if the button is missing or hidden. The default 0.6 s outlasts the 0.45
    // s after which the opened gift takes touches, so the next tap can follow at once.
    void TapAndSettle(const engine::GameObject* button, float seconds = 0.6f) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << button->name;
        finger.Tap(*button);
        host.Advance(seconds);
    }
    // When this returns, goldEarn holds the drawn amount and the choice is open, but the gold is
    // not yet in the balance.
    void OpenBox() { TapAndSettle(Gift().giftContainer->Find("Box")); }

    AutoPlayer finger{host.GetEngine(), testing_support::TestHost::kDt};
};

TEST_F(GiftScene, ANewPlayersFirstStartOpensTheGiftWhosePayFliesToTheMenusCounter) {
    Load();
    ASSERT_TRUE(Shown(DailyGiftPopup::kId));
    OpenBox();
    ASSERT_TRUE(Gift().btn_noTks->IsInteractable());
    const int drawn = Gift().goldEarn;
    // The draw is checked by its bounds, as its exact value differs from one gift to another; the
    // sums below use the amount drawn.
    EXPECT_TRUE(drawn >= 20 && drawn <= 50) << drawn;
    // Two seconds instead of the default, so that the popup has closed and the coins have landed
    // before the counters are read.
    TapAndSettle(Gift().btn_noTks->gameObject, 2.0f);
    EXPECT_FALSE(Shown(DailyGiftPopup::kId));
    EXPECT_EQ(Stored().gold, GameScene::kStartingGold + drawn);
    EXPECT_EQ(Session().GoldTarget().XY(), Counter(MenuScreenObj::kId)->Find("Coin")->transform->GetPosition().XY())
        << "the coins fly to the counter on screen";
    EXPECT_EQ(CounterText(MenuScreenObj::kId), std::to_string(GameScene::kStartingGold + drawn));
    EXPECT_EQ(Session().goldText->text, std::to_string(GameScene::kStartingGold + drawn));
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

// From the tap to the choice something of the gift is always on screen: the box as its lid flies
// off, the burst it throws out, then the opened gift with its amount counting up.
TEST_F(GiftScene, TheTapOpensTheBoxWithASoundAndABurstAndTheAmountCountsUp) {
    Load();
    ASSERT_TRUE(Shown(DailyGiftPopup::kId));
    engine::GameObject* lid = Gift().giftContainer->Find("Box/Lid");
    ASSERT_NE(lid, nullptr);
    // Taken before the tap, as the lid starts to move with it.
    const float lidAtRest = lid->transform->anchoredPosition.y;
    sounds.clear();
    // Tapped directly and not through OpenBox, whose 0.6 s of settling would skip the very frames
    // the loop below looks at.
    finger.Tap(*Gift().giftContainer->Find("Box"));
    EXPECT_EQ(Played(DailyGiftPopup::kOpenSound), 1);

    const auto particles = [] {
        size_t live = 0;
        for (const engine::ParticleSystem* system : Gift().giftOpenEffect->GetComponentsInChildren<engine::ParticleSystem>()) {
            live += system->ParticleCount();
        }
        return live;
    };
    const auto alpha = [](const engine::Ref<engine::GameObject>& part) { return engine::CanvasGroup::EffectiveAlpha(*part); };
    std::vector<std::string> amounts;
    float lidHighest = lidAtRest;
    // Runs frame by frame until the choice can be tapped. The limit of 60 turns a gift that never
    // opens into a failure instead of an endless loop.
    for (int frame = 0; !Gift().btn_noTks->IsInteractable(); ++frame) {
        ASSERT_LT(frame, 60) << "the opened gift takes touches 0.45 s after the tap";
        SCOPED_TRACE(frame);
        EXPECT_TRUE(alpha(Gift().giftContainer) > 0.0f || alpha(Gift().giftInfor) > 0.0f || particles() > 0) << "a blank frame";
        lidHighest = std::max(lidHighest, lid->transform->anchoredPosition.y);
        // Keeps an amount only when it differs from the last one kept: texts 0, 0, 7, 7, 15 would
        // give 0, 7, 15. Texts are ignored while the opened gift is still invisible.
        if (alpha(Gift().giftInfor) > 0.0f && (amounts.empty() || amounts.back() != Gift().rewardText->text)) {
            amounts.push_back(Gift().rewardText->text);
        }
        host.Step();
    }
    EXPECT_GT(lidHighest, lidAtRest + 100.0f) << "the lid flies off";
    // Has to come right after the loop, since further steps would let the burst die out.
    EXPECT_GT(particles(), 0u) << "the burst is still in the air as the choice comes";
    ASSERT_GE(amounts.size(), 3u) << "the amount counts up";
    // Compared as numbers, because as text "9" would sort after "10". The count must rise strictly
    // and, by the next check, end on the drawn amount.
    for (size_t i = 1; i < amounts.size(); ++i) EXPECT_LT(std::stoi(amounts[i - 1]), std::stoi(amounts[i]));
    EXPECT_EQ(Gift().rewardText->text, std::to_string(Gift().goldEarn));
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

TEST_F(GiftScene, OpeningTheBoxThenQuittingCountsAsTheDaysGift) {
    StoreReturning({2024, 5, 13, 0, 0, 0});
    Load();
    ASSERT_TRUE(Shown(DailyGiftPopup::kId));
    // Quitting before the box is opened leaves the gift due.
    Load();
    ASSERT_TRUE(Shown(DailyGiftPopup::kId));
    OpenBox();
    const int drawn = Gift().goldEarn;
    // Opening the box already writes the amount to the preferences, which is how it survives a
    // quit before the choice.
    EXPECT_EQ(engine::Prefs::GetInt(DailyGiftPopup::kPendingKey), drawn);
    Load();
    EXPECT_FALSE(Shown(DailyGiftPopup::kId));
    EXPECT_EQ(Stored().dayGift, kToday.day);
    EXPECT_EQ(Stored().gold, kReturningGold + drawn) << "the amount shown is paid plainly at the next start";
    EXPECT_FALSE(engine::Prefs::HasKey(DailyGiftPopup::kPendingKey));
    // A third start shows that paying removed the key: with 30 drawn the balance is 130 after the
    // second start and still 130 now.
    Load();
    EXPECT_EQ(Stored().gold, kReturningGold + drawn) << "and only once";
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

// An amount dropped is kept aside as it was stored, under the first free "DailyGiftPending.damaged-N".
TEST_F(GiftScene, AStoredUnpaidAmountIsPaidOnlyWhenItIsAGiftAmount) {
    const std::string aside = std::string(DailyGiftPopup::kPendingKey) + ".damaged-2";
    const struct {
        int pending;
        // 25 lies between 20 and 50 and is still not paid, so a plain range check would not pass
        // these cases.
        int paid;
    } cases[] = {{30, 30}, {50, 50}, {0, 0}, {-40, 0}, {25, 0}, {1'000'000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pending);
        engine::Prefs::DeleteAll();
        // With today's gift taken no popup opens, so a change in the balance can only come from
        // the pending amount.
        StoreReturning(kToday);
        // Takes the first free name, which forces the dropped amount to "-2" and shows that the
        // earlier one is not overwritten.
        engine::Prefs::SetString(std::string(DailyGiftPopup::kPendingKey) + ".damaged-1", "an earlier one");
        engine::Prefs::SetInt(DailyGiftPopup::kPendingKey, c.pending);
        host.ClearLog();
        Load();
        EXPECT_EQ(Stored().gold, kReturningGold + c.paid);
        EXPECT_FALSE(engine::Prefs::HasKey(DailyGiftPopup::kPendingKey));
        EXPECT_FALSE(Shown(DailyGiftPopup::kId));
        EXPECT_EQ(engine::Prefs::HasKey(aside), c.paid == 0);
        if (c.paid == 0) {
            // The fallback of 1 matches none of the pending amounts, so a missing key cannot pass
            // for the stored 0.
            EXPECT_EQ(engine::Prefs::GetInt(aside, 1), c.pending);
            EXPECT_TRUE(host.Logged("kept as '" + aside + "'"));
        }
        EXPECT_EQ(engine::Prefs::GetString(std::string(DailyGiftPopup::kPendingKey) + ".damaged-1"), "an earlier one");
    }
    // Stored as text: no amount, kept as it is.
    engine::Prefs::DeleteAll();
    StoreReturning(kToday);
    engine::Prefs::SetString(DailyGiftPopup::kPendingKey, "30 gold");
    Load();
    EXPECT_EQ(Stored().gold, kReturningGold);
    EXPECT_FALSE(engine::Prefs::HasKey(DailyGiftPopup::kPendingKey));
    EXPECT_EQ(engine::Prefs::GetString(std::string(DailyGiftPopup::kPendingKey) + ".damaged-1"), "30 gold");
}

TEST_F(GiftScene, ABoxOpenedAt2359IsOfferedAgainAtTheFirstStartAfterMidnight) {
    StoreReturning({2024, 5, 13, 0, 0, 0});
    // Replaces the time from SetUp before the load. The next day's start comes only 90 seconds
    // later, so the gift goes by the date and not by 24 hours passed.
    engine::Clock::Set({2024, 5, 14, 23, 59, 0});
    Load();
    ASSERT_TRUE(Shown(DailyGiftPopup::kId));
    OpenBox();
    TapAndSettle(Gift().btn_noTks->gameObject);
    Load();
    EXPECT_FALSE(Shown(DailyGiftPopup::kId)) << "the same day";
    engine::Clock::Set({2024, 5, 15, 0, 0, 30});
    Load();
    EXPECT_TRUE(Shown(DailyGiftPopup::kId));
}

// The menu's counter with the remote shop switch on (true) and off.
class GiftSceneShopSwitch : public GiftScene, public ::testing::WithParamInterface<bool> {};

TEST_P(GiftSceneShopSwitch, EveryHeaderShowsTheBalanceAndTheMenusCounterOpensTheFreeCoins) {
    const bool shop = GetParam();
    DataModel::UserDataStorage::SetIsShopBtnOnScreenGetCoins(shop);
    StoreReturning(kToday);
    Load();
    ASSERT_FALSE(Shown(DailyGiftPopup::kId)) << "today's gift is taken";
    for (const char* id : {MenuScreenObj::kId, LevelsScreenObj::kId}) EXPECT_EQ(CounterText(id), std::to_string(kReturningGold)) << id;
    EXPECT_EQ(Session().goldText->text, std::to_string(kReturningGold));

    TapAndSettle(Counter(MenuScreenObj::kId));
    ASSERT_TRUE(Shown(GetCoinsPopup::kId));
    GetCoinsPopup& coins = *dynamic_cast<GetCoinsPopup*>(PopupOf(GetCoinsPopup::kId));
    // With the switch on, the popup offers the shop and a close button; with it off, a single
    // close button at the bottom takes their place.
    EXPECT_EQ(coins.btn_shop->gameObject->ActiveInHierarchy(), shop);
    EXPECT_EQ(coins.btn_noTks->gameObject->ActiveInHierarchy(), shop);
    EXPECT_EQ(coins.btn_noTksBottom->gameObject->ActiveInHierarchy(), !shop);
    if (shop) {
        TapAndSettle(coins.btn_shop->gameObject);
        EXPECT_TRUE(Shown(BuyCoinsPopup::kId));
    } else {
        TapAndSettle(coins.btn_noTksBottom->gameObject);
        EXPECT_FALSE(Shown(GetCoinsPopup::kId));
    }
    // Holds on both paths: going on to the shop closes the free coins just as declining does.
    EXPECT_FALSE(Shown(GetCoinsPopup::kId));
}

INSTANTIATE_TEST_SUITE_P(GiftScene, GiftSceneShopSwitch, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "ShopOn" : "ShopOff"; });

}  // namespace
