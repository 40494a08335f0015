// The daily gift in a small scene: the session over a stored player record whose gift date is
// yesterday (so the gift opens at start), the popup manager with the built gift, the flying coins,
// and the advert orchestrator with a scripted rewarded video. Every date comes from the settable
// clock, every draw from the seeded generator.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/CoinTemplate.h"
#include "content/DailyGiftPopupBuilder.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/EffectManager.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/services/AdsShower.h"
#include "game/services/RewardedButton.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/framework/NavigationTestScene.h"
#include "unit/game/screens/WinTestScene.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

// Payouts are checked as differences from this balance: after a draw of 20, the stored gold must
// be 120 for the plain reward or 140 for the doubled one.
constexpr int kStartGold = 100;
// This is only 16 hours before kToday (14 May, 10:00), but the record keeps day, month and year
// without the hour. The gift is therefore due by calendar date, not after 24 hours.
const engine::DateTime kYesterday{2024, 5, 13, 18, 0, 0};

// Draw leaves out the last entry when there are several, so {10, 20, 30} gives 10 or 20 and {5, 9}
// gives only 5. A single entry is still drawn.
TEST(DailyGiftDraw, NeverTheLastOfSeveralEntriesTheOnlyOneOfOneAndNothingFromNone) {
    struct Case {
        std::vector<int> amounts;
        std::set<int> drawn;
    };
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20}},
        {{5, 9}, {5}},
        {{7}, {7}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // The set comparison below fails both for an amount that should not be drawn and for one
        // that never turns up, so many seeds are needed. Fixed seeds make the result repeatable.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random::Seed(seed);
            const std::optional<int> drawn = DailyGiftPopup::Draw(c.amounts);
            // Must be fatal, since the next line dereferences the optional.
            ASSERT_TRUE(drawn.has_value());
            seen.insert(*drawn);
        }
        EXPECT_EQ(seen, c.drawn) << c.amounts.size() << " entries";
    }
    EXPECT_EQ(DailyGiftPopup::Draw({}), std::nullopt);
}

// SetUp writes the stored record, then each test calls Build, and Open if it needs the choice
// buttons. Anything that shapes the scene from the start, such as rewarded.available, is set
// before Build.
class DailyGiftTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Set(win_test::kToday);
        engine::Random::Seed(3);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its store.
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        DataInGame stored;
        stored.lastLevel = 4;
        stored.gold = kStartGold;
        stored.dayGift = kYesterday.day;
        stored.monthGift = kYesterday.month;
        stored.yearGift = kYesterday.year;
        // Written before Build creates the GameManager, so the session starts with this player
        // already stored.
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }
    void TearDown() override {
        engine::Prefs::Close();
        // The clock is shared by the whole process, so a fixed date left behind would reach later
        // tests.
        engine::Clock::UseSystem();
    }

    void Build(std::vector<int> amounts = {10, 20, 30}) {
        {
            // The inner block ends the batch once the objects are created and their fields set,
            // before the advert controller is connected and time runs.
            engine::ActivationBatch batch;
            engine::GameObject* canvas = navigation_test::MakeCanvas();
            popups = engine::GameObject::Create("PopupManager", canvas)->AddComponent<PopupManager>();
            session = engine::GameObject::Create("GameManager", canvas)->AddComponent<GameManager>();
            session->rewardDailyGifts = std::move(amounts);
            session->goldIconPoint = engine::GameObject::Create("GoldIcon", canvas)->transform;
            engine::GameObject::Create("TemplateRegistry", canvas)->AddComponent<TemplateRegistry>()->goldMoveEffectTemplate =
                CoinTemplate::Make();
            engine::GameObject::Create("Effects", canvas)->AddComponent<EffectManager>();
            ads = engine::GameObject::Create("Ads", canvas)->AddComponent<AdsShower>();
            gift = DailyGiftPopupBuilder::Add(*popups, canvas);
        }
        ads->RewardedVideoAdController = &rewarded;
        // Gives the scene time to start and the gift to open; the tests expect it to be showing
        // when Build returns.
        host.Advance(0.3);
    }
    // Taps the box and waits until the opened gift takes touches.
    void Open() {
        Click(gift->giftContainer->Find("Box")->GetComponent<engine::Button>());
        // Longer than the 0.45 s after the tap at which the choice buttons become usable.
        host.Advance(0.5);
    }

    // Reads the saved text, not the session's record in memory, so a change that was never saved
    // shows up as missing. Absent or unreadable text gives a default record.
    DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }
    bool Shown() const { return gift->gameObject->ActiveInHierarchy() && gift->IsShowing(); }
    // A missing button counts as unusable, so an expectation of false does not prove that the
    // button exists.
    static bool Usable(const engine::Ref<engine::Button>& button) { return button && button->IsInteractable(); }
    static void Click(engine::Button* button) {
        // These assertions return from Click only. The click is not invoked, but the calling test
        // carries on.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsInteractable()) << button->gameObject->name;
        button->onClick.Invoke();
    }

    // Declared first, so destroyed last; TearDown has already closed the store by then.
    io_test::TempDir data_;
    analytics_test::AnalyticsRecorder analytics;
    testing_support::TestHost host;
    win_test::ScriptedRewarded rewarded;
    PopupManager* popups = nullptr;
    GameManager* session = nullptr;
    AdsShower* ads = nullptr;
    DailyGiftPopup* gift = nullptr;
};

TEST_F(DailyGiftTest, ADayAfterTheLastGiftItOpensAtStartAndReportsItself) {
    Build();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(analytics.Count("scr_daily_gift"), 1);
    EXPECT_FALSE(Usable(gift->btn_noTks)) << "the opened gift takes no touches before the box is opened";
}

// The checks fall at 0.31, 0.36, 0.41, 0.47 and 0.57 s after the tap, on both sides of the 0.45 s
// when the buttons become usable. Changing one Advance shifts all the later checks.
TEST_F(DailyGiftTest, TheTapStoresTheDayAtOnceThenTheBoxFadesAndThePanelComesIn) {
    Build();
    Click(gift->giftContainer->Find("Box")->GetComponent<engine::Button>());
    // No step has run since the click, so the date must be saved within the click itself.
    const DataInGame stored = Stored();
    EXPECT_EQ(std::vector<int>({stored.yearGift, stored.monthGift, stored.dayGift}),
              std::vector<int>({win_test::kToday.year, win_test::kToday.month, win_test::kToday.day}))
        << "the day's gift counts as taken from the tap on";
    EXPECT_EQ(analytics.Count("btn_take_daily_gift"), 1);
    EXPECT_FALSE(gift->giftContainerGroup->interactable);
    EXPECT_FALSE(gift->giftContainerGroup->blocksRaycasts);
    // The last amount, 30, is never drawn.
    EXPECT_TRUE(gift->goldEarn == 10 || gift->goldEarn == 20) << gift->goldEarn;

    host.Advance(0.31);
    EXPECT_FLOAT_EQ(gift->giftContainerGroup->alpha, 0.0f);
    EXPECT_FALSE(Usable(gift->btn_noTks));
    host.Advance(0.05);
    const int counted = std::stoi(gift->rewardText->text);
    EXPECT_GT(counted, 0) << "the amount counts up as the panel comes in";
    EXPECT_LT(counted, gift->goldEarn);
    host.Advance(0.05);
    EXPECT_FALSE(Usable(gift->btn_noTks)) << "usable 0.45 s after the tap";
    host.Advance(0.06);
    EXPECT_EQ(gift->rewardText->text, std::to_string(gift->goldEarn)) << "the amount stands once the choice can be made";
    EXPECT_TRUE(Usable(gift->btn_noTks));
    EXPECT_TRUE(Usable(gift->btn_x2Reward));
    host.Advance(0.1);
    EXPECT_FLOAT_EQ(gift->giftInforGroup->alpha, 1.0f);
    EXPECT_EQ(Stored().gold, kStartGold) << "nothing is paid before a choice";
}

// The choice: the doubled reward (true) or the plain one.
class DailyGiftChoice : public DailyGiftTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DailyGiftChoice, PaysTheAmountOrTwiceForAWatchedAdvertStoredAtOnceThenCloses) {
    const bool doubled = GetParam();
    Build();
    Open();
    const int drawn = gift->goldEarn;
    if (doubled) {
        Click(gift->btn_x2Reward.Get());
        // Lets the advert be shown before its result is delivered.
        host.Step();
        EXPECT_EQ(rewarded.shownPlacement, AdsPlacement::BoostedDailyGiftRewarded);
        EXPECT_FALSE(Usable(gift->btn_noTks)) << "no second choice while the advert runs";
        rewarded.Deliver(true);
        host.Step();
        EXPECT_EQ(analytics.Count("btn_take_x2_daily_gift"), 1);
    } else {
        Click(gift->btn_noTks.Get());
        EXPECT_EQ(rewarded.shows, 0);
    }
    // Checked while the popup is still open, so the payment cannot depend on the closing
    // animation.
    EXPECT_EQ(Stored().gold, kStartGold + (doubled ? 2 : 1) * drawn);
    EXPECT_FALSE(Usable(gift->btn_x2Reward));
    host.Advance(0.2);
    EXPECT_TRUE(Shown());
    host.Advance(0.5);
    EXPECT_FALSE(Shown());
}

INSTANTIATE_TEST_SUITE_P(DailyGift, DailyGiftChoice, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Doubled" : "Plain"; });

TEST_F(DailyGiftTest, WithoutARewardedVideoTheDoubleButtonIsGreyedAndSaysWhyAndTheChoiceStaysOpen) {
    rewarded.available = false;
    Build();
    Open();
    EXPECT_FALSE(Usable(gift->btn_x2Reward));
    // Invoked directly because Click asserts that the button is interactable.
    gift->btn_x2Reward->onRefusedClick.Invoke();
    host.Advance(1.0);
    EXPECT_TRUE(host.Logged(std::string("GameToast: ") + RewardedButton::kNoVideo));
    EXPECT_EQ(rewarded.shows, 0);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Usable(gift->btn_noTks));
    EXPECT_EQ(Stored().gold, kStartGold);
    // A video that loads meanwhile makes it usable.
    rewarded.available = true;
    // One step is enough, so availability is followed while the gift is open, not just read when
    // it opens.
    host.Step();
    EXPECT_TRUE(Usable(gift->btn_x2Reward));
    const int drawn = gift->goldEarn;
    Click(gift->btn_noTks.Get());
    EXPECT_EQ(Stored().gold, kStartGold + drawn);
}

TEST_F(DailyGiftTest, AnAdvertClosedEarlyPaysNothingAndClosesTheGift) {
    Build();
    Open();
    Click(gift->btn_x2Reward.Get());
    // Well past the 0.7 s within which a finished choice closes the popup, so it is still open
    // only because the result is pending.
    host.Advance(1.0);
    EXPECT_TRUE(Shown()) << "the gift waits for the advert's result";
    // False means the reward was not earned. The plain amount is not paid instead, and the choice
    // is not offered again.
    rewarded.Deliver(false);
    host.Step();
    host.Advance(0.2);
    EXPECT_TRUE(Shown());
    host.Advance(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Stored().gold, kStartGold);
    EXPECT_EQ(Stored().dayGift, win_test::kToday.day) << "the day's gift was taken at the tap";
}

TEST_F(DailyGiftTest, WithNoAmountsTheTapPaysNothingLeavesTheGiftDueAndCloses) {
    // The empty list replaces the default amounts, so Draw has nothing to return when the box is
    // tapped.
    Build({});
    Click(gift->giftContainer->Find("Box")->GetComponent<engine::Button>());
    host.Advance(0.8);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(host.Logged("DailyGiftPopup: no gift amounts to draw from"));
    const DataInGame stored = Stored();
    EXPECT_EQ(stored.gold, kStartGold);
    EXPECT_EQ(stored.dayGift, kYesterday.day) << "nothing was given, so the gift stays due";
}

}  // namespace
