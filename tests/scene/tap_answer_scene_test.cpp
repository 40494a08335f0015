// Taps on the real game scene that cannot do what they ask, by touch: each is answered on the
// game's toast with the reason, and a booster the gold cannot buy opens the free coins.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/GameScene.h"
#include "content/MenuScreenBuilder.h"
#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/framework/GameToast.h"
#include "game/framework/PopupManager.h"
#include "game/hints/BoosterManager.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/screens/LevelItem.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/PackItem.h"
#include "game/screens/WinPopup.h"
#include "game/services/RewardedButton.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"

namespace {

// The clock and the stored player's gift share this day, so today's gift counts as already taken.
const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};

// The tests set the stored state first, load the scene to the menu or the board, tap, and read the
// answer from the toast. The clock is fixed after the base has set up and released only after it
// has torn down, so the whole life of the loaded scene falls on the same day.
class TapAnswerScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        engine::Clock::Set(kToday);
    }
    void TearDown() override {
        BoardScene::TearDown();
        engine::Clock::UseSystem();
    }
    // A returning player at lastLevel who took today's gift.
    static void StoreReturningPlayer(int lastLevel) { board_scene::StoreReturningPlayer(lastLevel, kToday); }
    // The column belongs to the settings window, so the tests tap the gear before they tap a
    // button found here.
    static engine::GameObject* MenuColumnButton(const std::string& name) {
        return AutoPlayer::Menu()->gameObject->Find("SettingsWindow")->Find("SettingsColumn")->Find(name);
    }
    static GameToast& Toast() { return *engine::FindObjectOfType<GameToast>(); }
    static Popup* PopupOf(const std::string& id) { return PopupManager::instance->GetPopupById(id); }
    // Needs both an active object and a popup that reports itself as showing. The id must be one
    // the manager knows, as the result is dereferenced unchecked.
    static bool Shown(const std::string& id) { return PopupOf(id)->gameObject->ActiveInHierarchy() && PopupOf(id)->IsShowing(); }
    // Moves the game on by 2.5 s, so it comes last in a step; the next tap then starts without an
    // old toast on the screen.
    void ExpectToast(const std::string& message) {
        EXPECT_TRUE(Toast().IsShowing()) << message;
        EXPECT_EQ(Toast().Message(), message);
        // It goes by itself.
        host.Advance(2.5);
        EXPECT_FALSE(Toast().IsShowing()) << message;
    }

    // The host belongs to the base class, so it is already built when this initializer asks for
    // its engine.
    AutoPlayer finger{host.GetEngine()};
};

TEST_F(TapAnswerScene, TheRateButtonOpensTheStorePageAndSaysSo) {
    // Stored before the menu loads, so that the daily gift does not come up over the buttons to be
    // tapped.
    StoreReturningPlayer(3);
    LoadToMenu();
    TapAndSettle(MenuScreenBuilder::SettingsGear(*AutoPlayer::Menu()));
    TapAndSettle(MenuColumnButton("Rate"));
    // Matches only the start of the logged line, so the test does not depend on which page is
    // opened.
    EXPECT_TRUE(host.Logged("Open URL https://"));
    ExpectToast("Opening the store page to rate us");
}

TEST_F(TapAnswerScene, ALockedLevelSaysWhichWinUnlocksIt) {
    DataModel::UserDataStorage::SetIsChaptersAvailable(true);
    StoreReturningPlayer(3);
    LoadToMenu();
    TapAndSettle(MenuScreenBuilder::SettingsGear(*AutoPlayer::Menu()));
    TapAndSettle(MenuColumnButton("Chapters"));
    const auto* levels = engine::FindObjectOfType<LevelsScreenObj>();
    // ScreenShown takes a pointer to a non-const screen, hence the cast; nothing is changed
    // through it.
    ASSERT_TRUE(AutoPlayer::ScreenShown(const_cast<LevelsScreenObj*>(levels)));
    auto* row = dynamic_cast<PackItem*>(levels->expandableListHandler->ItemAt(0));
    ASSERT_NE(row, nullptr);
    // The pack has to finish unfolding before its levels can be tapped, so the wait is the
    // animation's own length plus 0.2 s.
    TapAndSettle(row->gameObject->Find("Panel"), levels->expandAnimDuration + 0.2);
    struct Case {
        int level;
        const char* answer;
    };
    // With the player at level 3, both the next level and a distant one are locked. Each answer
    // names the level just before the one tapped, 3 for 4 and 9 for 10, and not the player's own.
    for (const Case& c : {Case{4, "Win level 3 to unlock"}, Case{10, "Win level 9 to unlock"}}) {
        // Levels count from 1 and the items from 0, so level 4 is item 3.
        const LevelItem* item = row->levelItems[static_cast<size_t>(c.level - 1)].Get();
        ASSERT_TRUE(item->isLocked) << c.level;
        TapAndSettle(item->gameObject);
        EXPECT_TRUE(AutoPlayer::ScreenShown(const_cast<LevelsScreenObj*>(levels))) << "a locked level starts nothing";
        ExpectToast(c.answer);
    }
}

TEST_F(TapAnswerScene, ABoosterTheGoldCannotBuySaysSoAndOpensTheFreeCoins) {
    Boot();
    BoosterManager& boosters = *BoosterManager::Instance();
    // AddBooster and UpdateGold take a change and not a new value, so adding the negative of what
    // is held leaves zero: a stock of 3 gets -3.
    boosters.AddBooster(BoosterType::WORD_HINT_TILE, -Session().GetDataInGame()->boosterWordHintTile);
    Session().UpdateGold(-Session().GetDataInGame()->gold, false);
    TapAndSettle(boosters.buttonShowWordHintTile->gameObject);
    EXPECT_TRUE(Shown(GetCoinsPopup::kId));
    EXPECT_EQ(Session().GetDataInGame()->boosterWordHintTile, 0);
    ExpectToast("Not enough gold");
}

// Without a rewarded video the three advert buttons look disabled, and a tap on one says why and
// leaves its popup open: the daily gift's doubled reward, the free coins' video and the doubled
// reward of a won daily challenge.
TEST_F(TapAnswerScene, AnAdvertButtonWithoutAVideoIsGreyedAndSaysWhy) {
    struct Case {
        const char* name;
        // Brings the popup up; its advert button.
        std::function<engine::Button*()> open;
        const char* popup;
    };
    const Case cases[] = {
        {"daily gift",
         [this] {
             // Nothing is tapped to open this popup: with empty preferences the gift is still to
             // be taken, and it comes up with the menu.
             auto* gift = dynamic_cast<DailyGiftPopup*>(PopupOf(DailyGiftPopup::kId));
             // The popup comes in, then its box opens on a tap.
             host.Advance(1.0);
             TapAndSettle(gift->giftContainer->Find("Box"), 1.0);
             return gift->btn_x2Reward.Get();
         },
         DailyGiftPopup::kId},
        {"free coins",
         [this] {
             std::string message;
             // The daily gift stands in front of a new player's menu, so it is taken before the
             // play button is pressed.
             EXPECT_TRUE(finger.TakeDailyGift(message)) << message;
             EXPECT_TRUE(finger.EnterFromMenu(message)) << message;
             EXPECT_TRUE(WaitForBoard());
             TapAndSettle(Session().goldContainer->gameObject);
             return dynamic_cast<GetCoinsPopup*>(PopupOf(GetCoinsPopup::kId))->btn_reward.Get();
         },
         GetCoinsPopup::kId},
        {"daily challenge win",
         [this] {
             std::string message;
             EXPECT_TRUE(finger.TakeDailyGift(message)) << message;
             // The challenge is started and won by direct calls, since only the popup after the
             // win matters here.
             Session().PlayDailyChallenge();
             EXPECT_TRUE(WaitForBoard());
             Session().WinGame();
             // The popup appears only after the game's own delay; the further 0.6 s lets it finish
             // coming in.
             host.Advance(GameManager::kWinPopupDelay + 0.6);
             return dynamic_cast<WinPopup*>(PopupOf(WinPopup::kId))->btn_x2Reward.Get();
         },
         WinPopup::kId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiping the preferences before each load makes every case start as a new player, with the
        // daily gift not yet taken even though an earlier case took it.
        engine::Prefs::DeleteAll();
        LoadToMenu();
        engine::Button* button = c.open();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(Shown(c.popup));
        EXPECT_FALSE(button->IsInteractable());
        // The advert component must hold the very button it sits on, as that is the one it greys.
        EXPECT_EQ(button->GetComponent<RewardedButton>()->button.Get(), button);
        // The button is not interactable, yet the tap must still get an answer.
        TapAndSettle(button->gameObject);
        EXPECT_TRUE(Shown(c.popup)) << "the popup stays for another choice";
        ExpectToast(RewardedButton::kNoVideo);
    }
}

}  // namespace
