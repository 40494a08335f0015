/*
 * Plays the real game scene from end to end and checks the visible screen, the session's level,
 * the back stack and the stored record after each stage. Load brings a test to the menu, while
 * Tap, PressBack and WinLevel act as the player and let the host run on afterwards. BotWins hands
 * whole levels to the automatic player when the test needs progress but not the play itself. The
 * session and the record in Prefs are read separately, so a level that is merely open can be told
 * from progress that was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/MenuScreenBuilder.h"
#include "engine/input/Input.h"
#include "engine/io/JsonRecord.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/PackItem.h"
#include "game/screens/SettingPopup.h"
#include "unit/game/screens/PackRowIcons.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"

namespace {

// The player's paths through the real game scene, from its menu, by touch only.
class GameFlow : public board_scene::BoardScene {
protected:
    // Loads the scene on the current store and steps until the menu has come in.
    void Load() {
        // The store is read as it stands, so a test that needs a switch or a record must write it
        // before calling Load. The menu has to be shown before the daily gift is taken, and the
        // gift is out of the way before a test makes its first tap.
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        ASSERT_TRUE(host.StepUntil([] { return Shown(MenuScreenObj::kId); })) << "the menu did not come";
        std::string message;
        ASSERT_TRUE(AutoPlayer(host.GetEngine()).TakeDailyGift(message)) << message;
        host.Advance(0.3);
    }

    static ScreenObjManager& Screens() { return *ScreenObjManager::Instance(); }
    static ScreenObj* Screen(const std::string& id) { return Screens().GetScreenById(id); }
    // The cast gives null when the screen found has another type. Callers use the result without a
    // check, so these lookups are for use after the scene has loaded.
    static MenuScreenObj* Menu() { return dynamic_cast<MenuScreenObj*>(Screen(MenuScreenObj::kId)); }
    static LevelsScreenObj* Levels() { return dynamic_cast<LevelsScreenObj*>(Screen(LevelsScreenObj::kId)); }
    static WinPopup* Win() { return dynamic_cast<WinPopup*>(PopupManager::instance->GetPopupById(WinPopup::kId)); }
    static bool Shown(const std::string& id) { return AutoPlayer::ScreenShown(Screen(id)); }
    // The screens a player can see and touch, joined by "+".
    static std::string VisibleScreen() {
        // Alpha alone is not enough: a screen can be drawn and yet refuse touches. Ids are joined
        // in the fixed order of the list below, so two screens caught in the middle of a switch
        // give a predictable string, and no visible screen gives an empty one.
        std::string visible;
        for (const char* id : {MenuScreenObj::kId, LevelsScreenObj::kId, GameScreenObj::kId}) {
            const engine::CanvasGroup* group = Screen(id)->CG();
            if (group->alpha > 0.0f && group->interactable) visible += (visible.empty() ? "" : "+") + std::string(id);
        }
        return visible;
    }
    static engine::GameObject* Gear(const std::string& screenId) {
        return Screen(screenId)->gameObject->Find("Header")->Find("Settings");
    }
    // A button of the drop-down column of a screen's settings panel.
    static engine::GameObject* ColumnButton(const std::string& screenId, const std::string& name) {
        return Screen(screenId)->gameObject->Find("SettingsWindow")->Find("SettingsColumn")->Find(name);
    }
    static std::string HeaderLine() {
        // A line that is switched off reads "<hidden>", which keeps it distinct from one that is
        // on but empty. The back-key test relies on this when it expects "" after leaving a level.
        const engine::Text* line = Session().textInfors.front().Get();
        return line->gameObject->ActiveSelf() ? line->text : "<hidden>";
    }
    static DataInGame Stored() {
        // Parses what was really written to Prefs, not the session's copy in memory. A missing or
        // unreadable record yields a default DataInGame, so a failed save shows up as wrong values
        // and not as a parse error.
        return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{});
    }

    // A finger tap at the centre of the object's rectangle, then settle seconds of play.
    void Tap(const engine::GameObject* object, double settle = 0.6) {
        // A failed ASSERT leaves this helper alone; the calling test carries on unless it wraps
        // the call in ASSERT_NO_FATAL_FAILURE. The hierarchy check comes before the touch so that
        // a hidden button is reported by name and not as a tap with no effect.
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->name << " is not on the screen";
        touch.Tap(object->transform->GetWorldCenter());
        host.Advance(settle);
    }
    void PressBack(double settle = 0.8) {
        // The key is only injected here; the frames that follow handle it and play the screen's
        // animation.
        engine::Input::InjectBackKey();
        host.Advance(settle);
    }

    // Spells every word of the open level by dragging along its tiles, and waits for the win
    // popup, which is left open.
    void WinLevel() {
        // One pass spells one word. The limit of 60 drags turns a word that is never accepted into
        // a failure instead of an endless loop.
        for (int drags = 0; !WinShowing(); ++drags) {
            ASSERT_LT(drags, 60) << "the level was not won";
            // After a drag the board may either offer another word or give way to the win popup,
            // so the wait ends on both. WinShowing is tested first, which means that the board is
            // not asked for a word once the level is won.
            ASSERT_TRUE(host.StepUntil([this] { return WinShowing() || (AutoPlayer::BoardOpen() && !AutoPlayer::NextWord(Layer()).empty()); }))
                << "the board did not open";
            if (WinShowing()) break;
            const std::string word = AutoPlayer::NextWord(Layer());
            const std::vector<LexicombObj*> path = PathOf(word);
            ASSERT_FALSE(path.empty()) << "no path spells " << word;
            DragAlong(path);
        }
        // The loop ends as soon as the popup counts as showing; this gives it time to come in
        // before a test reads or taps its contents.
        host.Advance(1.4);
    }
    // Wins levels with the bot, going on through each win popup's next-level button.
    void BotWins(int levels) {
        // The count is checked as well as ok, so a bot that stops early cannot leave a test on the
        // wrong level. From a new store, two wins leave level 3 open.
        AutoPlayer bot(host.GetEngine());
        const AutoPlayer::Result result = bot.Play(levels);
        ASSERT_TRUE(result.ok) << result.message;
        ASSERT_EQ(result.levelsWon, levels);
    }
    // Opens the pack list from the menu's settings column.
    void OpenPackList() {
        // Needs the pack-list switch to be on before Load; with it off the Chapters button is
        // inactive and the second Tap fails.
        Tap(Gear(MenuScreenObj::kId));
        ASSERT_TRUE(SettingPopup::Instance()->IsOpenSetting());
        Tap(ColumnButton(MenuScreenObj::kId, "Chapters"), 1.0);
        ASSERT_EQ(VisibleScreen(), LevelsScreenObj::kId);
        // Row reads the list through this handler without checking it, so it is verified once
        // here.
        ASSERT_NE(Levels()->expandableListHandler, nullptr);
    }
    static PackItem* Row(int index) { return dynamic_cast<PackItem*>(Levels()->expandableListHandler->ItemAt(index)); }

    // The level with id (its play position too) has started on the game screen and takes words.
    void ExpectPlaying(int id) {
        // The board is waited for first, because the level and the header are meaningful once the
        // switch to the game screen is over. The same id is compared with the session and with the
        // number in the header.
        ASSERT_TRUE(WaitForBoard());
        EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
        EXPECT_EQ(Session().currentLevelData->ID, id);
        EXPECT_EQ(HeaderLine(), "Level " + std::to_string(id));
    }
};

TEST_F(GameFlow, FirstStartPlaysLevelOneGoesOnToLevelTwoAndTheBackKeyWalksHomeThenQuits) {
    Load();
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_EQ(Screens().CurrentScreenId(), MenuScreenObj::kId);
    EXPECT_FALSE(WinShowing());

    Tap(Menu()->gameObject->Find("Play"));
    // Wrapped because ExpectPlaying can fail fatally inside, and playing on without an open board
    // would only add misleading failures.
    ASSERT_NO_FATAL_FAILURE(ExpectPlaying(1));

    WinLevel();
    ASSERT_TRUE(WinShowing());
    EXPECT_EQ(Win()->progressText->text, "1/10");
    EXPECT_TRUE(Win()->progressSliderObj->ActiveInHierarchy());
    // Progress is saved by the win itself, before the next-level button is touched: winning level
    // 1 already stores 2. Opening level 2 afterwards must leave that value alone.
    EXPECT_EQ(Stored().lastLevel, 2);

    Tap(Win()->normalWinObj->Find("NextLevel"), 0.8);
    EXPECT_FALSE(WinShowing());
    // Checks the object too, since a popup can stop counting as showing while it is still active
    // and fading.
    EXPECT_FALSE(Win()->gameObject->ActiveInHierarchy());
    ASSERT_NO_FATAL_FAILURE(ExpectPlaying(2));
    EXPECT_EQ(Stored().lastLevel, 2);

    PressBack();
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    // The game screen must be gone in both senses: not drawn, and not catching touches meant for
    // the menu.
    EXPECT_EQ(Screen(GameScreenObj::kId)->CG()->alpha, 0.0f);
    EXPECT_FALSE(Screen(GameScreenObj::kId)->CG()->blocksRaycasts);
    EXPECT_EQ(HeaderLine(), "") << "the level line is cleared";
    EXPECT_TRUE(Screens().BackStack().empty());
    EXPECT_FALSE(host.GetEngine().QuitRequested());

    // On the menu with an empty back stack there is nowhere left to go, so this second press asks
    // the engine to quit.
    PressBack();
    EXPECT_TRUE(host.Logged("Quit Game"));
    EXPECT_TRUE(host.GetEngine().QuitRequested());
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

TEST_F(GameFlow, SettingsGearOfTheGameScreenOpensItsColumnAndHomeReturnsToTheMenu) {
    // Starts from the game screen, so the gear tapped next is that screen's own and not the
    // menu's.
    Boot();
    Tap(Gear(GameScreenObj::kId));
    EXPECT_TRUE(SettingPopup::Instance()->IsOpenSetting());
    for (const char* name : {"Music", "Sound", "Home", "Rate"}) {
        EXPECT_TRUE(ColumnButton(GameScreenObj::kId, name)->ActiveInHierarchy()) << name;
    }
    EXPECT_FALSE(ColumnButton(GameScreenObj::kId, "Chapters")->ActiveSelf()) << "the pack list is not reached from a level";

    Tap(ColumnButton(GameScreenObj::kId, "Home"), 1.0);
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_EQ(Screens().CurrentScreenId(), MenuScreenObj::kId);
    // Home must drop the way back as well; an entry left here would make the next back key reopen
    // a screen instead of quitting.
    EXPECT_TRUE(Screens().BackStack().empty());
    EXPECT_FALSE(SettingPopup::Instance()->IsOpenSetting());
    EXPECT_FALSE(host.GetEngine().QuitRequested());
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

// The menu's settings column, by the pack-list switch.
class SettingsColumn : public GameFlow, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsColumn, ShowsThePackListButtonOnlyWhileTheSwitchIsOn) {
    const bool chapters = GetParam();
    // Written before Load so that the scene comes up with the switch already set.
    DataModel::UserDataStorage::SetIsChaptersAvailable(chapters);
    Load();
    Tap(Gear(MenuScreenObj::kId));
    ASSERT_TRUE(SettingPopup::Instance()->IsOpenSetting());
    for (const char* name : {"Music", "Sound", "Rate"}) {
        EXPECT_TRUE(ColumnButton(MenuScreenObj::kId, name)->ActiveInHierarchy()) << name;
    }
    // The Chapters button exists in both cases and its activity follows the switch, whereas Home
    // is absent from the menu's column altogether, hence the null check below.
    EXPECT_EQ(ColumnButton(MenuScreenObj::kId, "Chapters")->ActiveInHierarchy(), chapters);
    EXPECT_EQ(ColumnButton(MenuScreenObj::kId, "Home"), nullptr) << "the menu is home";
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

// Bool() supplies false and true, and the lambda names the two runs Off and On.
INSTANTIATE_TEST_SUITE_P(GameFlow, SettingsColumn, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& switchOn) { return switchOn.param ? "On" : "Off"; });

TEST_F(GameFlow, PackListShowsTheProgressAndReplaysAWonLevelWithoutMovingIt) {
    DataModel::UserDataStorage::SetIsChaptersAvailable(true);
    Load();
    BotWins(2);
    ASSERT_TRUE(WaitForBoard());
    ASSERT_EQ(Session().currentLevelData->ID, 3);
    ASSERT_EQ(Stored().lastLevel, 3);

    PressBack();
    ASSERT_EQ(VisibleScreen(), MenuScreenObj::kId);
    OpenPackList();
    PackItem* first = Row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->headerCurrent->ActiveSelf());
    // Opens the pack's row and waits out its expansion, because the level items tapped next have
    // to be in their final places.
    Tap(first->gameObject->Find("Panel"), Levels()->expandAnimDuration + 0.3);
    // One letter for each of the pack's ten levels: after two wins levels 1 and 2 read d, level 3,
    // the current one, reads c, and the seven locked ones read l.
    EXPECT_EQ(menu_test::LevelIcons(*first), "ddclllllll");

    // A locked level stays shut.
    Tap(first->levelItems[3]->gameObject);
    EXPECT_EQ(VisibleScreen(), LevelsScreenObj::kId);
    EXPECT_EQ(Session().currentLevelData->ID, 3);

    // Items count from 0, so this is level 1, already won.
    Tap(first->levelItems[0]->gameObject);
    ASSERT_NO_FATAL_FAILURE(ExpectPlaying(1));

    WinLevel();
    ASSERT_TRUE(WinShowing());
    EXPECT_FALSE(Win()->progressSliderObj->ActiveSelf()) << "a replay moves no progress";
    // The session and the store must agree that the furthest level is still 3, although level 1
    // has just been won again.
    EXPECT_EQ(Session().GetDataInGame()->lastLevel, 3);
    EXPECT_EQ(Stored().lastLevel, 3);
    // The two first-time wins count towards the reward; the replay adds nothing.
    EXPECT_EQ(Stored().ProgressEarnReward, 2);

    // The win popup takes the back key and stays; its next-level button goes on at the furthest level.
    PressBack();
    EXPECT_TRUE(WinShowing());
    EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
    Tap(Win()->normalWinObj->Find("NextLevel"), 0.8);
    EXPECT_FALSE(WinShowing());
    ASSERT_NO_FATAL_FAILURE(ExpectPlaying(3));

    // Back to the list the level was chosen from, then to the menu.
    PressBack();
    // Level 3 was entered from a popup, yet back leads to the list: going on to another level
    // keeps the stack made when level 1 was chosen.
    EXPECT_EQ(VisibleScreen(), LevelsScreenObj::kId);
    PressBack();
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_TRUE(Screens().BackStack().empty());
    EXPECT_FALSE(host.GetEngine().QuitRequested());
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
}

}  // namespace
