/*
 * Drives simulated touches through the event system and checks which objects receive clicks, drags
 * and press announcements. The fixture builds a canvas on a test host, adds buttons that write
 * their names into a shared click log, and sends touches in world coordinates. A test compares
 * that log, or the drag log filled by a recording component, with the expected sequence. Because
 * the logs gather across touches, an expectation after a second tap includes what the first tap
 * produced, unless the test clears the log in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"
#include "unit/engine/ui/UiCoreTestSupport.h"

using namespace engine;

namespace {

// Records the drag events it receives into a log that outlives it.
class DragRecorder final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The log is held by reference, so a test can still read the recorded events after the
    // component has been destroyed.
    explicit DragRecorder(std::vector<std::string>& log) : log_(log) {}

    void OnBeginDrag(PointerEventData& event) override {
        log_.push_back("begin");
        // Kept so that a test can tell the point of the press from the later point where the drag
        // was recognised.
        pressPosition = event.pressPosition;
    }
    void OnDrag(PointerEventData& event) override {
        log_.push_back("drag");
        // Overwritten by each drag event, so after a gesture it holds the movement of the last
        // step and not the total.
        lastDelta = event.delta;
    }
    void OnEndDrag(PointerEventData&) override { log_.push_back("end"); }

    Vector2 pressPosition;
    Vector2 lastDelta;

private:
    std::vector<std::string>& log_;
};

// The host's screen is 540 x 960: one pixel is two canvas units.
class EventSystemTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: the host first, then the canvas,
    // then the touch driver that is handed the host. Moving host below the other two would build
    // them before it exists.
    EventSystemTest() : canvas(ui_core_test::MakeCanvas()), touch(host) {}

    // A 200 x 100 button at position that counts its clicks.
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 position = {}, Vector2 size = {200, 100}) {
        Image* image = ui_core_test::MakeImage(parent, name, position, size);
        auto* button = image->gameObject->AddComponent<Button>();
        // The name is captured by value because the parameter is a reference that ends with this
        // call, while the listener runs later, at a click.
        button->onClick.Add([this, name]() { clicks.push_back(name); });
        return button;
    }

    testing_support::TestHost host;
    GameObject* canvas;
    testing_support::TouchDriver touch;
    std::vector<std::string> clicks;
    std::vector<std::string> drags;
};

using Clicks = std::vector<std::string>;

TEST_F(EventSystemTest, TapClicksTheButtonUnderIt) {
    Button* button = MakeButton(canvas, "ok");
    touch.Tap(ui_core_test::WorldCenter(button));
    EXPECT_EQ(clicks, Clicks{"ok"});
    // This point lies off the button, so the log must still hold just the first click.
    touch.Tap({3, 3});
    EXPECT_EQ(clicks, Clicks{"ok"});
    // Scaled to nothing (the start of a pop-in), it covers no point.
    button->transform->localScale = {0, 0};
    // The centre of the button is tapped again, so only the zero scale can explain the lack of a
    // second click.
    touch.Tap(ui_core_test::WorldCenter(button));
    EXPECT_EQ(clicks, Clicks{"ok"});
}

// Puts a full-screen cover over a button, each under a group of its own, and varies one flag of
// each group. Blocking decides whether the touch reaches the button at all; interactability
// decides whether a button that was reached reacts.
TEST_F(EventSystemTest, CanvasGroupsBlockOrPassTouchesAndDisableButtons) {
    struct Case {
        const char* name;
        bool coverBlocks;     // a full-screen cover on top, in a group
        bool buttonInteractable;  // the button's own group
        Clicks expected;
    };
    // The third case needs a cover that lets touches through. With a blocking one the missing
    // click would say nothing about the button's own group.
    const Case cases[] = {
        {"cover blocks", true, true, {}},
        {"cover lets touches through", false, true, {"under"}},
        {"button's group not interactable", false, false, {}},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture, so without this a click of one case would count in the
        // next.
        clicks.clear();
        GameObject* panel = GameObject::Create("panel", canvas);
        auto* panelGroup = panel->AddComponent<CanvasGroup>();
        panelGroup->interactable = c.buttonInteractable;
        Button* under = MakeButton(panel, "under");
        // Created after the panel, so it is the later sibling and is drawn above the button.
        GameObject* overlay = GameObject::Create("overlay", canvas);
        overlay->transform->Stretch();
        overlay->AddComponent<CanvasGroup>()->blocksRaycasts = c.coverBlocks;
        // The image is given a clear colour, yet the first case expects it to stop the tap: what
        // blocks is the group's flag, not what can be seen.
        ui_core_test::MakeFullImage(overlay, "cover", Color::Clear());

        touch.Tap(ui_core_test::WorldCenter(under));
        EXPECT_EQ(clicks, c.expected) << c.name;
        // The button's own flag is untouched here, so the value has to come from the group above
        // it.
        EXPECT_EQ(under->IsInteractable(), c.buttonInteractable) << c.name;
        // A non-interactable button is still what the touch hits.
        if (!c.coverBlocks) {
            EXPECT_EQ(EventSystem::Raycast(ui_core_test::WorldCenter(under)), under->gameObject) << c.name;
        }
        Destroy(panel);
        Destroy(overlay);
        host.Step();
    }
}

// A button switched off by itself answers a tap with onRefusedClick; one switched off by its group
// (a dialog still fading in) answers nothing.
TEST_F(EventSystemTest, ATapOnAButtonSwitchedOffByItselfIsARefusedClick) {
    struct Case {
        const char* name;
        bool buttonOn;
        bool groupOn;
        Clicks expected;
    };
    // The button's own switch leads to a refused click only while its group is on. With both off
    // the group wins and the tap stays silent.
    const Case cases[] = {
        {"on", true, true, {"b"}},
        {"switched off itself", false, true, {"refused b"}},
        {"switched off by its group", true, false, {}},
        {"both off", false, false, {}},
    };
    for (const Case& c : cases) {
        clicks.clear();
        GameObject* panel = GameObject::Create("panel", canvas);
        panel->AddComponent<CanvasGroup>()->interactable = c.groupOn;
        Button* button = MakeButton(panel, "b");
        button->interactable = c.buttonOn;
        // Writes to the same log as the click listener, so one comparison shows both which of the
        // two fired and that the other did not.
        button->onRefusedClick.Add([this] { clicks.push_back("refused b"); });
        touch.Tap(ui_core_test::WorldCenter(button));
        EXPECT_EQ(clicks, c.expected) << c.name;
        Destroy(panel);
        host.Step();
    }
}

TEST_F(EventSystemTest, BlockingIsInheritedUnlessAGroupIgnoresItsParents) {
    GameObject* outer = GameObject::Create("outer", canvas);
    // The button sits two levels below this group and has no group of its own, so the flag must
    // travel down through the inner object to reach it.
    outer->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* inner = GameObject::Create("inner", outer);
    Button* button = MakeButton(inner, "b");
    touch.Tap(ui_core_test::WorldCenter(button));
    EXPECT_TRUE(clicks.empty());

    // The new group keeps its default blocking and cuts off the outer one, so the same tap now
    // lands. The outer flag is still false.
    inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    touch.Tap(ui_core_test::WorldCenter(button));
    EXPECT_EQ(clicks, Clicks{"b"});
}

TEST_F(EventSystemTest, TheLastDrawnSiblingIsOnTop) {
    Button* first = MakeButton(canvas, "first");
    MakeButton(canvas, "second", {50, 0});
    // The first button spans -100 to 100 canvas units and the second -50 to 150. The point is
    // moved right of the first one's centre, where they overlap, so drawing order alone decides
    // the hit.
    const Vector2 overlap = ui_core_test::WorldCenter(first) + Vector2{0.2f, 0};
    touch.Tap(overlap);
    EXPECT_EQ(clicks, Clicks{"second"});

    first->gameObject->SetAsLastSibling();
    touch.Tap(overlap);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(clicks, (Clicks{"second", "first"}));

    // Later canvases are on top of earlier ones; a higher sortingOrder puts one above the rest.
    GameObject* top = ui_core_test::MakeCanvas("top");
    // Placed at the default position, the centre of its canvas, so it also covers the overlap
    // point.
    MakeButton(top, "other canvas");
    touch.Tap(overlap);
    EXPECT_EQ(clicks.back(), "other canvas");
    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    touch.Tap(overlap);
    // Raising the canvas brings back the order within it: the first button was made the last
    // sibling above, so it gets the tap and not the second.
    EXPECT_EQ(clicks.back(), "first");
}

TEST_F(EventSystemTest, AMaskedChildIsNotHitOutsideTheMask) {
    GameObject* viewport = GameObject::Create("viewport", canvas);
    viewport->transform->sizeDelta = {200, 200};
    viewport->AddComponent<RectMask>();
    // The button is 800 units wide in a 200 unit viewport, so it reaches 400 units to each side of
    // the centre while the mask ends at 100. A point 300 units out is therefore on the button but
    // cut off.
    Button* button = MakeButton(viewport, "masked", {}, {800, 200});
    const float canvasUnit = Canvas::kWorldUnitsPerCanvasUnit;

    touch.Tap(ui_core_test::WorldCenter(button));
    EXPECT_EQ(clicks, Clicks{"masked"});
    // Inside the button, outside the mask.
    touch.Tap(ui_core_test::WorldCenter(button) + Vector2{300 * canvasUnit, 0});
    EXPECT_EQ(clicks, Clicks{"masked"});
    // The ray finds nothing at all there, which is stronger than a missing click: a hit on some
    // other object would leave the log just as it is.
    EXPECT_EQ(EventSystem::Raycast(ui_core_test::WorldCenter(button) + Vector2{300 * canvasUnit, 0}), nullptr);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Button* a = MakeButton(canvas, "a", {0, 300});
    Button* b = MakeButton(canvas, "b", {0, -300});
    const Vector2 onA = ui_core_test::WorldCenter(a), onB = ui_core_test::WorldCenter(b), empty{2, 4};

    // Two broken pairs: pressed on one button and released on the other, then pressed on empty
    // space and released on a button.
    touch.Down(onA);
    touch.Up(onB);
    touch.Down(empty);
    touch.Up(onA);
    EXPECT_TRUE(clicks.empty());

    // Leaving and coming back before the release still clicks.
    touch.Down(onA);
    touch.Move(empty);
    touch.Move(onA);
    touch.Up(onA);
    // The way out to the empty point does not cancel the click, as no parent here handles drags.
    // The drag test below shows the opposite.
    EXPECT_EQ(clicks, Clicks{"a"});

    // Pressed while interactable, released after it stopped being so: no click.
    touch.Down(onA);
    a->interactable = false;
    touch.Up(onA);
    EXPECT_EQ(clicks, Clicks{"a"});
}

TEST_F(EventSystemTest, ADragTakenByAHandlerAboveCancelsTheClick) {
    GameObject* list = GameObject::Create("list", canvas);
    // Larger than the 200 x 100 button inside it, so the press hits the button while the drag
    // handler sits on its parent.
    list->transform->sizeDelta = {600, 600};
    auto* drag = list->AddComponent<DragRecorder>(drags);
    Button* item = MakeButton(list, "item");
    const Vector2 start = ui_core_test::WorldCenter(item);
    const float canvasUnit = Canvas::kWorldUnitsPerCanvasUnit;

    // Under the threshold of ten canvas units: a tap, no drag.
    touch.Drag(start, start + Vector2{0, 6 * canvasUnit}, 3);
    // Six canvas units are three pixels on this screen, so the press stays a tap.
    EXPECT_EQ(clicks, Clicks{"item"});
    EXPECT_TRUE(drags.empty());

    // Out and back: released over the button it was pressed on, but the list took the drag.
    touch.Down(start);
    touch.Move(start + Vector2{0, 40 * canvasUnit});
    touch.Move(start + Vector2{0, 20 * canvasUnit});
    touch.Up(start + Vector2{0, 20 * canvasUnit});
    EXPECT_EQ(clicks, Clicks{"item"});
    // The first move goes 40 units, past the threshold, and gives both the begin and the first
    // drag. The second move gives the other drag, and the release at the same point adds only the
    // end.
    EXPECT_EQ(drags, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The handler gets the original press in screen pixels, not the place where the threshold was
    // crossed.
    EXPECT_EQ(drag->pressPosition, testing_support::TouchDriver::ToScreen(start));
    // 20 canvas units down: 10 pixels.
    EXPECT_NEAR(drag->lastDelta.y, -10.0f, 0.01f);
}

TEST_F(EventSystemTest, ObjectsDestroyedDuringAPressGetNoMoreEvents) {
    GameObject* list = GameObject::Create("list", canvas);
    list->AddComponent<DragRecorder>(drags);
    Button* item = MakeButton(list, "item");
    const Vector2 start = ui_core_test::WorldCenter(item);

    touch.Down(start);
    // Takes the pressed button and its drag handler away together, between the press and the move
    // that would otherwise start a drag.
    Destroy(list);
    touch.Move(start + Vector2{0, 0.5f});
    touch.Up(start);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(drags.empty());
}

TEST_F(EventSystemTest, EveryPressIsAnnouncedWithWhatItHitBeforeItIsDelivered) {
    Button* button = MakeButton(canvas, "ok");
    std::vector<std::string> seen;
    // The id is kept because Pressed() is reached statically and the listener captures locals of
    // this test, so it has to be removed before they go.
    const uint64_t id = EventSystem::Pressed().Add([&](GameObject* hit) {
        seen.push_back(hit != nullptr ? hit->name : "nothing");
        // Closing on the press leaves the press itself alone.
        seen.push_back(clicks.empty() ? "before" : "after");
    });
    touch.Tap(ui_core_test::WorldCenter(button));
    touch.Tap({3, 3});
    touch.Move({4, 4});
    EventSystem::Pressed().Remove(id);
    touch.Tap(ui_core_test::WorldCenter(button));
    // The second tap hits nothing but is announced too, and reads "after" because the first click
    // is already logged. The move without a press and the tap after Remove add no entries.
    EXPECT_EQ(seen, (std::vector<std::string>{"ok", "before", "nothing", "after"}));
    EXPECT_EQ(clicks, (Clicks{"ok", "ok"}));
}

}  // namespace
