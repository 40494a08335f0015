/*
 * Checks how the screen manager moves between screens and how a single screen plays its
 * transitions. The first fixture builds three recording screens, a manager and a popup on one
 * canvas, then drives them by calls or by the back key and compares the recorded calls, the
 * current screen and the back stack. The second works on one screen without a manager and looks at
 * position, opacity and visibility over time. Tests that loop over several setups destroy the
 * canvas and step the host before building the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// Length of the animated transitions in seconds. Where a test advances by 1.0, that is well past
// the end of such an animation.
constexpr float kDuration = 0.3f;
constexpr float kCanvasWidth = 1080.0f;  // the canvas on the test host's 540 x 960 screen

class ScreenNavigationTest : public ::testing::Test {
protected:
    // Screens "menu", "levels" and "game" with one transition, and a popup that refuses the back
    // key; the manager wakes on home.
    void Build(const ScreenObj::TransitionInfo& transition, const std::string& home = "menu") {
        // The batch closes when Build returns, so the manager starts with its screens already
        // handed to it, and a test can read the start-up calls directly afterwards.
        engine::ActivationBatch batch;
        engine::GameObject* canvas = MakeCanvas();
        menu = AddScreen(canvas, "menu", transition);
        levels = AddScreen(canvas, "levels", transition);
        game = AddScreen(canvas, "game", transition);
        manager = AddScreenManager(canvas, {menu, levels, game}, home);
        // The last argument makes this popup refuse the back key. One test reverses that through
        // canAndroidBackClosePopup.
        stubborn = AddPopup(canvas, Popup::AnimType::Fade, kDuration, false);
        popups = AddPopupManager(canvas, {{"stubborn", stubborn}});
    }
    // The key is only queued by the injection; the step is what lets the manager and the popups
    // react to it.
    void PressBack() {
        engine::Input::InjectBackKey();
        host.Step();
    }
    // Drops the calls recorded so far, start-up included, so that a later comparison sees just
    // those caused by the action under test.
    void ClearCalls() {
        for (RecordingScreen* screen : {menu, levels, game}) screen->calls.clear();
    }
    // The downcast holds because Build registers nothing but recording screens with the manager.
    RecordingScreen* ById(const std::string& id) const { return static_cast<RecordingScreen*>(manager->GetScreenById(id)); }

    testing_support::TestHost host;
    RecordingScreen* menu = nullptr;
    RecordingScreen* levels = nullptr;
    RecordingScreen* game = nullptr;
    ScreenObjManager* manager = nullptr;
    RecordingPopup* stubborn = nullptr;
    PopupManager* popups = nullptr;
};

const std::vector<std::pair<const char*, ScreenObj::TransitionInfo>> kTransitions = {
    {"instant", Instant()}, {"fade", Animated(Type::Fade, kDuration)}, {"swipe", Animated(Type::Swipe, kDuration)}};

// Home is hidden along with the others before it is shown, which is why its list has one more
// entry. None of this may animate: "now" in a recorded call marks an immediate switch.
TEST_F(ScreenNavigationTest, StartUpHidesEveryScreenThenShowsOnlyHomeAtOnce) {
    for (const auto& [name, transition] : kTransitions) {
        SCOPED_TRACE(name);
        Build(transition);
        EXPECT_EQ(menu->calls, (Stack{"Initialize", "Hide forward now", "Show forward now"}));
        EXPECT_EQ(levels->calls, (Stack{"Initialize", "Hide forward now"}));
        EXPECT_EQ(game->calls, (Stack{"Initialize", "Hide forward now"}));
        host.Step(2);
        EXPECT_TRUE(menu->Visible());
        EXPECT_TRUE(levels->Hidden());
        EXPECT_TRUE(game->Hidden());
        EXPECT_FLOAT_EQ(menu->X(), 0.0f);
        // Becoming visible at start-up counts as one view of home. The other two were only hidden,
        // so they must not have reported anything.
        EXPECT_EQ(menu->analyticsReports, 1);
        EXPECT_EQ(levels->analyticsReports + game->analyticsReports, 0);
        EXPECT_TRUE(menu->Initialized && levels->Initialized && game->Initialized);
        EXPECT_EQ(manager->CurrentScreenId(), "menu");
        EXPECT_TRUE(manager->MainScreen());
        EXPECT_TRUE(manager->BackStack().empty());
        EXPECT_EQ(ScreenObjManager::Instance(), manager);
        // The manager's parent is the canvas, so this removes the whole scene. The step lets the
        // removal take effect before the next round, which again expects Instance to be its own
        // manager.
        engine::Destroy(manager->gameObject->Parent());
        host.Step();
    }
}

// Leaving a screen pushes it unless it is already on the stack, and an entry already there keeps
// its place. For levels, menu, levels the stack grows to {menu}, then {menu, levels}; leaving menu
// again adds nothing and does not move it to the top.
TEST_F(ScreenNavigationTest, ForwardSwitchesPushTheLeftScreenOnce) {
    const std::vector<std::pair<Stack, Stack>> cases = {
        {{"levels"}, {"menu"}},
        {{"levels", "game"}, {"menu", "levels"}},
        {{"levels", "menu", "levels"}, {"menu", "levels"}},
        {{"game", "levels", "game", "menu"}, {"menu", "game", "levels"}},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(path));
        Build(Instant());
        for (const std::string& id : path) manager->Show(id);
        EXPECT_EQ(manager->BackStack(), expected);
        EXPECT_EQ(manager->CurrentScreenId(), path.back());
        EXPECT_TRUE(ById(path.back())->Visible());
        engine::Destroy(manager->gameObject->Parent());
        host.Step();
    }
}

TEST_F(ScreenNavigationTest, BackKeyFromAScreenSlidesMenuInFromTheLeft) {
    Build(Animated(Type::Swipe, kDuration));
    manager->Show("levels");
    // Lets the forward swipe finish first, so that the positions checked later belong to the way
    // back alone.
    host.Advance(1.0);
    ASSERT_EQ(manager->BackStack(), (Stack{"menu"}));
    ClearCalls();

    PressBack();
    EXPECT_EQ(menu->calls, (Stack{"Show back animated"}));
    EXPECT_EQ(levels->calls, (Stack{"Hide back animated"}));
    EXPECT_TRUE(manager->BackStack().empty());
    EXPECT_EQ(manager->CurrentScreenId(), "menu");
    // Going back mirrors the forward direction: menu starts one canvas width to the left, at
    // -1080, and levels will leave to the right.
    EXPECT_FLOAT_EQ(menu->X(), -kCanvasWidth);

    // Five steps end in the middle of the swipe, so both screens must be strictly between their
    // start and end positions.
    host.Step(5);
    EXPECT_LT(menu->X(), 0.0f);
    EXPECT_GT(menu->X(), -kCanvasWidth);
    EXPECT_GT(levels->X(), 0.0f) << "the left screen leaves to the right";
    EXPECT_TRUE(levels->Visible()) << "visible until its swipe ends";

    host.Advance(1.0);
    EXPECT_FLOAT_EQ(menu->X(), 0.0f);
    EXPECT_FLOAT_EQ(levels->X(), kCanvasWidth);
    EXPECT_TRUE(menu->Visible());
    EXPECT_TRUE(levels->Hidden());
}

// After levels, menu, levels the current screen is also the newest stack entry. The first press
// therefore hides and reshows levels and only shortens the stack to {menu}; it takes a second
// press to reach menu.
TEST_F(ScreenNavigationTest, BackKeyReshowsTheNewestEntryThenTheOlderOne) {
    Build(Instant());
    for (const char* id : {"levels", "menu", "levels"}) manager->Show(id);
    ASSERT_EQ(manager->BackStack(), (Stack{"menu", "levels"}));
    ClearCalls();

    PressBack();
    // "animated" records that no immediate switch was asked for. With an instant transition the
    // screen still changes at once, as the visibility check below shows.
    EXPECT_EQ(levels->calls, (Stack{"Hide back animated", "Show back animated"}));
    EXPECT_TRUE(menu->calls.empty());
    EXPECT_EQ(manager->BackStack(), (Stack{"menu"}));
    EXPECT_EQ(manager->CurrentScreenId(), "levels");
    EXPECT_TRUE(levels->Visible());

    PressBack();
    EXPECT_EQ(menu->calls, (Stack{"Show back animated"}));
    EXPECT_TRUE(manager->BackStack().empty());
    EXPECT_EQ(manager->CurrentScreenId(), "menu");
    EXPECT_TRUE(menu->Visible());
    EXPECT_TRUE(levels->Hidden());
}

// A plain Show of the current screen ends before the callbacks, the transition and the stack are
// touched. Otherwise a repeated tap would push the screen onto the stack beneath itself.
TEST_F(ScreenNavigationTest, ShowingTheCurrentScreenDoesNothing) {
    Build(Animated(Type::Fade, kDuration));
    int switching = 0;
    int showing = 0;
    manager->OnSwitchingScreens = [&switching](const std::string&, const std::string&) { ++switching; };
    manager->OnShowingScreen = [&showing](const std::string&) { ++showing; };
    ClearCalls();
    manager->Show("menu");
    EXPECT_TRUE(menu->calls.empty());
    EXPECT_EQ(switching + showing, 0);
    EXPECT_TRUE(manager->BackStack().empty());
}

TEST_F(ScreenNavigationTest, FullShowOfTheCurrentScreenHidesAndReshowsIt) {
    Build(Instant());
    ClearCalls();
    // Unlike the short call in the test above, this form goes through the whole switch even though
    // menu is already current. As a result menu is hidden, pushed and shown again, and the stack
    // names the screen that is on display.
    manager->Show("menu", false, false);
    EXPECT_EQ(menu->calls, (Stack{"Hide forward animated", "Show forward animated"}));
    EXPECT_EQ(manager->BackStack(), (Stack{"menu"}));
    EXPECT_TRUE(menu->Visible());
}

TEST_F(ScreenNavigationTest, SwitchCallbacksNameBothScreens) {
    Build(Instant());
    std::vector<std::string> seen;
    // One list serves both callbacks, so the comparison also fixes their order: the switch is
    // announced before the screen shown, going forward as well as back.
    manager->OnSwitchingScreens = [&seen](const std::string& from, const std::string& to) {
        seen.push_back("switch " + from + ">" + to);
    };
    manager->OnShowingScreen = [&seen](const std::string& id) { seen.push_back("show " + id); };
    manager->Show("levels");
    manager->Back("menu");
    EXPECT_EQ(seen, (Stack{"switch menu>levels", "show levels", "switch levels>menu", "show menu"}));
}

TEST_F(ScreenNavigationTest, BackKeyUnderAPopupThatRefusesItDoesNothing) {
    // The two starts cover both things the key could do. On menu, where the Show call changes
    // nothing, it would quit; on levels it would return to menu. The open popup has to block
    // either.
    for (const char* current : {"menu", "levels"}) {
        SCOPED_TRACE(current);
        Build(Instant());
        manager->Show(current);
        const Stack stack = manager->BackStack();
        popups->Show("stubborn");
        ClearCalls();
        // Cleared after the popup is open, so the check for the quit line looks only at what the
        // key press logs.
        host.ClearLog();

        PressBack();
        EXPECT_TRUE(stubborn->IsShowing());
        EXPECT_EQ(popups->ActivePopups().size(), 1u);
        EXPECT_EQ(manager->CurrentScreenId(), current);
        EXPECT_EQ(manager->BackStack(), stack);
        EXPECT_TRUE(menu->calls.empty() && levels->calls.empty());
        EXPECT_FALSE(host.Logged("Quit Game"));
        EXPECT_FALSE(host.GetEngine().QuitRequested());
        engine::Destroy(manager->gameObject->Parent());
        host.Step();
    }
}

// One press does one thing: the first closes the popup and leaves levels current, and only the
// second goes back to menu.
TEST_F(ScreenNavigationTest, BackKeyClosesAPopupBeforeLeavingTheScreen) {
    Build(Instant());
    manager->Show("levels");
    stubborn->canAndroidBackClosePopup = true;
    popups->Show("stubborn");
    PressBack();
    EXPECT_FALSE(stubborn->IsShowing());
    EXPECT_EQ(manager->CurrentScreenId(), "levels");
    PressBack();
    EXPECT_EQ(manager->CurrentScreenId(), "menu");
}

// On menu with nothing on the stack the key asks the engine to quit, with exit code 0. The request
// can be read from the engine after the step.
TEST_F(ScreenNavigationTest, BackKeyOnMenuQuits) {
    Build(Instant());
    PressBack();
    EXPECT_TRUE(host.Logged("Quit Game"));
    EXPECT_TRUE(host.GetEngine().QuitRequested());
    EXPECT_EQ(host.GetEngine().ExitCode(), 0);
}

TEST_F(ScreenNavigationTest, BackKeyWithAnEmptyStackElsewhereDoesNothing) {
    // The manager wakes on game, so the stack is empty and game is the home screen. That alone
    // must not quit the application, nor log a complaint about the empty stack.
    Build(Instant(), "game");
    ClearCalls();
    host.ClearLog();
    PressBack();
    EXPECT_EQ(manager->CurrentScreenId(), "game");
    EXPECT_TRUE(game->calls.empty());
    EXPECT_TRUE(host.Lines().empty());
    EXPECT_FALSE(host.GetEngine().QuitRequested());
}

// Home jumps directly from the last screen of the path to menu, in the back direction, and drops
// the whole stack. After levels and game, for example, game is hidden and menu shown without a
// stop at levels.
TEST_F(ScreenNavigationTest, HomeGoesBackToTheHomeScreenAndEmptiesTheStack) {
    const std::vector<Stack> paths = {{"levels"}, {"levels", "game"}, {"game", "levels", "game"}};
    for (const Stack& path : paths) {
        SCOPED_TRACE(::testing::PrintToString(path));
        Build(Animated(Type::Swipe, kDuration));
        for (const std::string& id : path) manager->Show(id);
        host.Advance(1.0);
        ClearCalls();
        manager->Home();
        EXPECT_EQ(menu->calls, (Stack{"Show back animated"}));
        EXPECT_EQ(ById(path.back())->calls, (Stack{"Hide back animated"}));
        EXPECT_TRUE(manager->BackStack().empty());
        host.Step();
        EXPECT_LT(menu->X(), 0.0f) << "enters from the left";
        host.Advance(1.0);
        EXPECT_TRUE(menu->Visible());
        EXPECT_TRUE(ById(path.back())->Hidden());
        engine::Destroy(manager->gameObject->Parent());
        host.Step();
    }
}

// Home is decided by the current screen, not by the stack. Since menu is already shown, the call
// returns early and even the entries {menu, levels} stay as they are.
TEST_F(ScreenNavigationTest, HomeOnTheHomeScreenDoesNothing) {
    Build(Instant());
    manager->Show("levels");
    manager->Show("menu");
    ClearCalls();
    manager->Home();
    EXPECT_TRUE(menu->calls.empty());
    EXPECT_EQ(manager->BackStack(), (Stack{"menu", "levels"})) << "the stack is kept";
}

TEST_F(ScreenNavigationTest, UnknownScreenLogsTwoErrorsAndChangesNothing) {
    Build(Instant());
    manager->Show("levels");
    host.ClearLog();
    ClearCalls();
    // Ids are compared with case, so "Menu" does not find "menu". The lookup has to fail before
    // anything is hidden or pushed, or the user would be left without a visible screen.
    manager->Show("Menu");
    EXPECT_EQ(host.Errors(), (Stack{"[ScreenTransitionController] No Screen exists with the id Menu",
                                    "[ScreenController] Could not find screen with the given screenId: Menu"}));
    EXPECT_EQ(manager->CurrentScreenId(), "levels");
    EXPECT_TRUE(levels->Visible());
    EXPECT_TRUE(levels->calls.empty());
    EXPECT_EQ(manager->BackStack(), (Stack{"menu"}));
}

TEST_F(ScreenNavigationTest, BackNeedsAStackAndAnId) {
    Build(Instant());
    // The stack is still empty here, so naming an existing screen does not help: the call logs its
    // message and the current screen stays.
    manager->Back("levels");
    EXPECT_TRUE(host.Logged("[ScreenController] There is no screen on the back stack to go back to."));
    EXPECT_EQ(manager->CurrentScreenId(), "menu");

    manager->Show("levels");
    manager->Show("game");
    // An empty id is turned down before the stack is shortened, so both entries are still there
    // for the next call.
    manager->Back("");
    EXPECT_EQ(manager->CurrentScreenId(), "game");
    EXPECT_EQ(manager->BackStack(), (Stack{"menu", "levels"}));

    // The newest entry goes, whichever screen is shown.
    manager->Back("menu");
    EXPECT_EQ(manager->CurrentScreenId(), "menu");
    // The stack was {menu, levels}. The call showed menu but removed levels, the newest entry, so
    // menu is now both the current screen and the one left on the stack.
    EXPECT_EQ(manager->BackStack(), (Stack{"menu"}));

    manager->ClearBackStack();
    EXPECT_TRUE(manager->BackStack().empty());
}

// ---- one screen's transitions ---------------------------------------------------------------

class ScreenTransitionTest : public ::testing::Test {
protected:
    // The screen gets a canvas of its own and no manager, so nothing else initialises or hides it.
    // Tests that make several screens destroy the canvas through the screen's parent.
    RecordingScreen* MakeScreen(const ScreenObj::TransitionInfo& transition) {
        return AddScreen(MakeCanvas(), "solo", transition);
    }
    testing_support::TestHost host;
};

// Values expected right after the call and after the animation has ended. A swipe that hides
// starts at opacity 1 and ends at 0, since the screen is hidden once it has moved out, whereas a
// fade leaves the position at 0 throughout.
struct TransitionCase {
    Type type;
    bool show;
    bool back;
    float fromX, toX;
    float fromAlpha, toAlpha;
};

TEST_F(ScreenTransitionTest, AnimatesFromAndToTheExpectedValues) {
    const float w = kCanvasWidth;
    const std::vector<TransitionCase> cases = {
        {Type::Swipe, true, false, w, 0, 1, 1},   {Type::Swipe, true, true, -w, 0, 1, 1},
        {Type::Swipe, false, false, 0, -w, 1, 0}, {Type::Swipe, false, true, 0, w, 1, 0},
        {Type::Fade, true, false, 0, 0, 0, 1},    {Type::Fade, true, true, 0, 0, 0, 1},
        {Type::Fade, false, false, 0, 0, 1, 0},   {Type::Fade, false, true, 0, 0, 1, 0},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.type == Type::Swipe ? "swipe" : "fade") << (c.show ? " show" : " hide")
                                          << (c.back ? " back" : " forward"));
        RecordingScreen* screen = MakeScreen(Animated(c.type, kDuration));
        host.Step();
        // A hide needs a visible screen to start from. Setting the visibility directly provides
        // one without playing a show transition first.
        if (!c.show) screen->SetVisibility(true);
        c.show ? screen->Show(c.back, false) : screen->Hide(c.back, false);
        // Checked before any step: if the start value waited for the next frame, a screen swiping
        // in would flash at its resting place.
        EXPECT_FLOAT_EQ(screen->X(), c.fromX) << "the start value applies at once";
        EXPECT_FLOAT_EQ(screen->CG()->alpha, c.fromAlpha);
        EXPECT_TRUE(screen->CG()->interactable) << "interactable while animating";
        host.Advance(kDuration / 2);
        EXPECT_TRUE(screen->CG()->interactable);
        // Together with the half before it this makes 0.45 seconds, past the 0.3 of the
        // transition, so the end values must have been reached.
        host.Advance(kDuration);
        EXPECT_FLOAT_EQ(screen->X(), c.toX);
        EXPECT_FLOAT_EQ(screen->CG()->alpha, c.toAlpha);
        EXPECT_EQ(screen->Visible(), c.show);
        EXPECT_EQ(screen->Hidden(), !c.show);
        engine::Destroy(screen->gameObject->Parent());
        host.Step();
    }
}

TEST_F(ScreenTransitionTest, ImmediateAndUnanimatedTransitionsSwitchAtOnce) {
    for (const auto& [name, transition] : kTransitions) {
        SCOPED_TRACE(name);
        RecordingScreen* screen = MakeScreen(transition);
        int transitions = 0;
        // Counts both events on one counter. An immediate switch still has to raise the event once
        // for the show and once for the hide, hence the 2 below.
        screen->showTransition.onTransition.Add([&transitions] { ++transitions; });
        screen->hideTransition.onTransition.Add([&transitions] { ++transitions; });
        screen->Show(false, true);
        EXPECT_TRUE(screen->Visible());
        screen->Hide(false, transition.animate);  // an unanimated hide switches at once anyway
        EXPECT_TRUE(screen->Hidden());
        EXPECT_EQ(transitions, 2);
        // Two more steps would bring out an animation left running by the show, which could make
        // the hidden screen visible again.
        host.Step(2);
        EXPECT_TRUE(screen->Hidden());
        engine::Destroy(screen->gameObject->Parent());
        host.Step();
    }
}

// The hide is interrupted three steps in. By the end of the extra second its own finish would have
// come due, so this shows that a new show cancels it instead of being hidden by it later.
TEST_F(ScreenTransitionTest, ShowingDuringAHideKeepsTheScreenVisible) {
    for (const auto& [name, transition] : kTransitions) {
        SCOPED_TRACE(name);
        RecordingScreen* screen = MakeScreen(transition);
        screen->Show(false, true);
        screen->Hide(false, false);
        host.Step(3);
        screen->Show(true, false);
        host.Advance(1.0);
        EXPECT_TRUE(screen->Visible());
        EXPECT_FLOAT_EQ(screen->X(), 0.0f);
        engine::Destroy(screen->gameObject->Parent());
        host.Step();
    }
}

// Visibility has a third state before its first change. Reports need both a change to visible and
// Initialized: the first show comes too early, the one after Initialized counts, and the repeated
// one is no change, which leaves exactly one.
TEST_F(ScreenTransitionTest, VisibilityStartsUnsetAndReportsOnlyOnceInitialised) {
    RecordingScreen* screen = MakeScreen(Instant());
    screen->CG()->alpha = 0.5f;
    screen->SetVisibility(false);
    EXPECT_FLOAT_EQ(screen->CG()->alpha, 0.5f) << "a first hide keeps the authored opacity";
    screen->SetVisibility(true);
    EXPECT_EQ(screen->analyticsReports, 0);
    // Hides the screen again so that the next call is a real change; without it, the show after
    // Initialized would find the screen already visible.
    screen->SetVisibility(false);
    screen->Initialized = true;
    screen->SetVisibility(true);
    screen->SetVisibility(true);
    EXPECT_EQ(screen->analyticsReports, 1);
}

// The object is created with no opacity group, so the first CG call has to add one. The second
// must return the same pointer, and the count of 1 shows that no duplicate was attached.
TEST_F(ScreenTransitionTest, OpacityGroupIsAddedOnceWhenMissing) {
    engine::GameObject* object = engine::GameObject::Create("bare", MakeCanvas());
    auto* screen = object->AddComponent<ScreenObj>();
    engine::CanvasGroup* group = screen->CG();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(screen->CG(), group);
    EXPECT_EQ(object->GetComponentsInChildren<engine::CanvasGroup>().size(), 1u);
    EXPECT_EQ(screen->RectT(), object->transform);
}

}  // namespace
