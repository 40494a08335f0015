/*
 * Checks how screens, popups and the back key work together on a small canvas built in code. SetUp
 * makes three screens with different transitions, a screen manager that starts on the menu and a
 * popup manager with two popups. Tests ask the managers for a change, advance the host part of a
 * transition to look at its middle, then past its end to look at the settled state. The back stack
 * and the visible screens are compared as strings. The first step after SetUp has to run before a
 * test starts navigating.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "support/TestHost.h"
#include "unit/game/framework/NavigationTestScene.h"

using namespace navigation_test;
using Type = ScreenObj::TransitionInfo::Type;
using Stack = std::vector<std::string>;

namespace {

// These lengths are both given to the transitions and used to time the checks, so changing one
// keeps the halfway and finished moments in line.
constexpr float kSwipe = 0.4f;
constexpr float kFade = 0.3f;
constexpr float kPopup = 0.25f;
// A swiped-out screen rests exactly one canvas width to the left, at x = -1080.
constexpr float kCanvasWidth = 1080.0f;

// A canvas with the menu (swipes), the level list (fades) and the board screen (switches at
// once), and two popups over them: "win" fades and gives way to the back key, "gift" zooms and
// does not.
class NavigationScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The batch stays in scope until SetUp returns, so the whole canvas, managers included, is
        // put together inside it.
        engine::ActivationBatch batch;
        engine::GameObject* canvas = MakeCanvas();
        menu = AddScreen(canvas, "menu", Animated(Type::Swipe, kSwipe));
        levels = AddScreen(canvas, "levels", Animated(Type::Fade, kFade));
        game = AddScreen(canvas, "game", Instant());
        screens = AddScreenManager(canvas, {menu, levels, game}, "menu");
        // The last argument says whether the back key may close the popup: true here, false for
        // the gift.
        win = AddPopup(canvas, Popup::AnimType::Fade, kPopup, true);
        gift = AddPopup(canvas, Popup::AnimType::Zoom, kPopup, false);
        popups = AddPopupManager(canvas, {{"win", win}, {"gift", gift}});
    }
    void PressBack() {
        engine::Input::InjectBackKey();
        // The injected key is handled within this single frame, so callers can check its effect
        // straight away.
        host.Step();
    }
    // The screens a player can see and touch, joined by "+".
    std::string VisibleScreen() {
        std::string visible;
        // The order is fixed, so a switch between menu and levels reads "menu+levels" in either
        // direction. A screen needs both some alpha and interactable to be listed.
        for (RecordingScreen* screen : {menu, levels, game}) {
            const engine::CanvasGroup* group = screen->CG();
            if (group->alpha > 0.0f && group->interactable) visible += (visible.empty() ? "" : "+") + screen->Id();
        }
        return visible;
    }

    testing_support::TestHost host;
    RecordingScreen* menu = nullptr;
    RecordingScreen* levels = nullptr;
    RecordingScreen* game = nullptr;
    ScreenObjManager* screens = nullptr;
    RecordingPopup* win = nullptr;
    RecordingPopup* gift = nullptr;
    PopupManager* popups = nullptr;
};

TEST_F(NavigationScene, OpensOnTheMenu) {
    host.Step();
    EXPECT_EQ(VisibleScreen(), "menu");
    EXPECT_FLOAT_EQ(menu->X(), 0.0f);
    EXPECT_EQ(menu->analyticsReports, 1);
    EXPECT_EQ(levels->analyticsReports + game->analyticsReports, 0);
    EXPECT_FALSE(win->gameObject->ActiveSelf());
    EXPECT_FALSE(gift->gameObject->ActiveSelf());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(NavigationScene, ForwardSwitchSwipesTheMenuOutWhileTheLevelsFadeIn) {
    host.Step();
    screens->Show("levels");
    // At 0.15 s the fade of 0.3 s is half done and the swipe of 0.4 s is also under way, so both
    // screens are caught between their end states.
    host.Advance(kFade / 2);
    EXPECT_EQ(VisibleScreen(), "menu+levels") << "both are on screen during the switch";
    EXPECT_LT(menu->X(), 0.0f);
    EXPECT_GT(menu->X(), -kCanvasWidth);
    EXPECT_GT(levels->CG()->alpha, 0.0f);
    EXPECT_LT(levels->CG()->alpha, 1.0f);

    // In all 0.15 + 0.4 = 0.55 s have passed, beyond the longer of the two transitions.
    host.Advance(kSwipe);
    EXPECT_EQ(VisibleScreen(), "levels");
    EXPECT_FLOAT_EQ(menu->X(), -kCanvasWidth);
    EXPECT_FLOAT_EQ(levels->CG()->alpha, 1.0f);
    EXPECT_EQ(screens->BackStack(), (Stack{"menu"}));
}

TEST_F(NavigationScene, ImmediateSwitchesNeedNoFrames) {
    host.Step();
    // The third argument asks for an immediate switch: the menu is already off the canvas with no
    // step in between.
    screens->Show("levels", false, true);
    EXPECT_EQ(VisibleScreen(), "levels");
    EXPECT_FLOAT_EQ(menu->X(), -kCanvasWidth);
    // Without the immediate flag each screen keeps its own transition, so the board is up at once
    // while the list takes its fade to leave.
    screens->Show("game");
    EXPECT_EQ(VisibleScreen(), "levels+game") << "the level list still fades out";
    host.Advance(kFade + 0.1);
    EXPECT_EQ(VisibleScreen(), "game");
    screens->Show("menu", true, true);
    EXPECT_EQ(VisibleScreen(), "menu");
    EXPECT_FLOAT_EQ(menu->X(), 0.0f);
    // Two more frames show that nothing left over from the earlier switches disturbs the result.
    host.Step(2);
    EXPECT_EQ(VisibleScreen(), "menu");
}

TEST_F(NavigationScene, BackKeyClosesPopupsNewestFirstThenWalksBackThenQuits) {
    host.Step();
    screens->Show("levels");
    host.Advance(1.0);
    screens->Show("game");
    host.Advance(1.0);
    ASSERT_EQ(VisibleScreen(), "game");
    ASSERT_EQ(screens->BackStack(), (Stack{"menu", "levels"}));

    std::vector<std::string> closed;
    // The callback adds a suffix for a cancelled close and for returned data, so the plain "win
    // cancelled" expected later also shows that no data came back.
    popups->Show("win", nullptr, [&closed](bool cancelled, const Popup::Values* outData) {
        closed.push_back(std::string("win") + (cancelled ? " cancelled" : "") + (outData ? " with data" : ""));
    });
    popups->Show("gift", nullptr, [&closed](bool cancelled, const Popup::Values*) {
        closed.push_back(std::string("gift") + (cancelled ? " cancelled" : ""));
    });
    // At 0.125 s the gift's zoom of 0.25 s is in progress, so its scale lies strictly between 0
    // and 1.
    host.Advance(kPopup / 2);
    EXPECT_GT(gift->animContainer->localScale.x, 0.0f);
    EXPECT_LT(gift->animContainer->localScale.x, 1.0f);
    host.Advance(1.0);
    EXPECT_FLOAT_EQ(gift->animContainer->localScale.x, 1.0f);

    // The gift refuses the back key: nothing at all happens.
    PressBack();
    PressBack();
    // The refusal stops at the newest popup: the key is not passed on to "win", which would accept
    // it, nor to the screens.
    EXPECT_TRUE(gift->IsShowing() && win->IsShowing());
    EXPECT_EQ(VisibleScreen(), "game");
    EXPECT_EQ(screens->BackStack(), (Stack{"menu", "levels"}));

    // Closing by an action is not a cancel, so the gift is recorded without the suffix. It also
    // leaves "win" as the newest popup for the next key press.
    gift->HideWithAction("claim");
    host.Advance(1.0);
    EXPECT_FALSE(gift->gameObject->ActiveSelf());

    PressBack();
    // A popup stops counting as showing when its hide begins, but its object stays active until
    // the fade ends.
    EXPECT_FALSE(win->IsShowing());
    EXPECT_TRUE(win->gameObject->ActiveSelf()) << "fading out";
    EXPECT_EQ(VisibleScreen(), "game") << "closing the popup used the key";
    host.Advance(1.0);
    EXPECT_FALSE(win->gameObject->ActiveSelf());
    EXPECT_EQ(closed, (Stack{"gift", "win cancelled"}));

    PressBack();
    EXPECT_FALSE(game->CG()->interactable) << "the board switches off at once";
    host.Step(3);
    EXPECT_EQ(VisibleScreen(), "levels");
    EXPECT_LT(levels->CG()->alpha, 1.0f) << "the list fades in";
    host.Advance(1.0);
    EXPECT_EQ(VisibleScreen(), "levels");
    EXPECT_EQ(screens->BackStack(), (Stack{"menu"}));

    PressBack();
    host.Step(3);
    // Going back, the menu returns from the side it left by, moving from -1080 up to 0.
    EXPECT_LT(menu->X(), 0.0f) << "the menu slides in from the left";
    EXPECT_GT(menu->X(), -kCanvasWidth);
    host.Advance(1.0);
    EXPECT_EQ(VisibleScreen(), "menu");
    EXPECT_FLOAT_EQ(menu->X(), 0.0f);
    EXPECT_TRUE(screens->BackStack().empty());
    EXPECT_FALSE(host.GetEngine().QuitRequested());

    // With no popup open and an empty back stack, the key has nothing left to close and requests
    // the quit.
    PressBack();
    EXPECT_TRUE(host.Logged("Quit Game"));
    EXPECT_TRUE(host.GetEngine().QuitRequested());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(NavigationScene, HomeSlidesTheMenuBackFromAnyDepth) {
    host.Step();
    screens->Show("levels");
    // No frame runs between the two calls, so the board is requested while the switch to the list
    // has barely begun.
    screens->Show("game");
    host.Advance(1.0);
    screens->Home();
    host.Step(3);
    EXPECT_LT(menu->X(), 0.0f);
    host.Advance(1.0);
    EXPECT_EQ(VisibleScreen(), "menu");
    // Home empties the stack instead of stepping back through the list, so a back key from here
    // would not return to it.
    EXPECT_TRUE(screens->BackStack().empty());
}

}  // namespace
