/*
 * Feeds hand-built SDL events and injected input into the static Input class, then checks the back
 * key state and the pointer events that come out. Key tests follow the frame cycle: BeginFrame
 * ends the previous frame's press, and events handled after it set the new one. Pointer tests pass
 * a sequence to HandleSdlEvent and take the resulting queue in one go. Since Input keeps its state
 * between tests, the fixture resets it before and after each one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// The host's screen is 540 x 960.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // The event is zeroed first, so fields not set here have known values. A repeat other than 0
    // marks the key as held down, not newly pressed.
    static SDL_Event Key(SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = scancode;
        event.key.repeat = repeat;
        return event;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, so x and y
    // here are not pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // member written has to match the type. Passing SDL_TOUCH_MOUSEID as which marks a mouse event
    // that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, Sint32 x, Sint32 y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    testing_support::TestHost host;
};

using Type = PointerEvent::Type;

TEST_F(InputTest, InjectedBackKeyIsDownForExactlyTheNextFrame) {
    Input::InjectBackKey();
    // Injecting only queues the press. The next step makes it visible and the step after that ends
    // it, so code polling once a frame sees it once.
    EXPECT_FALSE(Input::GetBackKeyDown());
    host.Step();
    EXPECT_TRUE(Input::GetBackKeyDown());
    host.Step();
    EXPECT_FALSE(Input::GetBackKeyDown());
}

TEST_F(InputTest, EscapeAndAndroidBackGoDownForTheFrameTheyArriveIn) {
    struct Case {
        SDL_Event event;
        bool down;
    };
    const Case cases[] = {
        {Key(SDL_SCANCODE_ESCAPE), true},
        {Key(SDL_SCANCODE_AC_BACK), true},
        {Key(SDL_SCANCODE_ESCAPE, 1), false},  // auto-repeat is not a new press
        {Key(SDL_SCANCODE_SPACE), false},
    };
    for (const Case& c : cases) {
        // The engine's order: BeginFrame, then the SDL events of the frame.
        Input::BeginFrame();
        Input::HandleSdlEvent(c.event);
        EXPECT_EQ(Input::GetBackKeyDown(), c.down) << c.event.key.keysym.scancode;
        // No key-up event was sent: the start of the next frame alone ends the press.
        Input::BeginFrame();
        EXPECT_FALSE(Input::GetBackKeyDown());
    }
}

TEST_F(InputTest, ResetClearsQueuedEventsAndKeys) {
    Input::InjectPointerDown({1, 2});
    Input::InjectBackKey();
    Input::SetMultiTouchEnabled(true);
    Input::Reset();
    // An injected back key shows only once a frame begins, so without this call the check below
    // would pass even if Reset had left it queued.
    Input::BeginFrame();
    EXPECT_TRUE(Input::TakePointerEvents().empty());
    EXPECT_FALSE(Input::GetBackKeyDown());
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
}

TEST_F(InputTest, FingersBecomeScreenPixelsFromTheBottomLeft) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    Input::HandleSdlEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 7, 1.0f, 1.0f));
    const std::vector<PointerEvent> events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::Down);
    // A quarter of 540 is 135. The y axis is turned over: 0.25 from the top is 0.75 from the
    // bottom, and 0.75 of 960 is 720.
    EXPECT_EQ(events[0].position, (Vector2{135, 720}));
    EXPECT_EQ(events[1].type, Type::Move);
    EXPECT_EQ(events[1].position, (Vector2{270, 480}));
    EXPECT_EQ(events[2].type, Type::Up);
    EXPECT_EQ(events[2].position, (Vector2{540, 0}));
    // Taking the events empties the queue, so a second call in a row gets nothing.
    EXPECT_TRUE(Input::TakePointerEvents().empty());
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnored) {
    // Finger 2 comes and goes while finger 1 is down, and finger 3 lands after both are up. With
    // multi-touch off, the three events of finger 2 drop out and four of the seven remain.
    const SDL_Event sequence[] = {
        Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f),   Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
        Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
        Finger(SDL_FINGERMOTION, 1, 0.2f, 0.2f), Finger(SDL_FINGERUP, 1, 0.2f, 0.2f),
        // Once the first finger is up, another one is the pointer.
        Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f),
    };
    struct Case {
        bool multiTouch;
        std::vector<Type> expected;
    };
    const Case cases[] = {
        {false, {Type::Down, Type::Move, Type::Up, Type::Down}},
        {true, {Type::Down, Type::Down, Type::Move, Type::Up, Type::Move, Type::Up, Type::Down}},
    };
    for (const Case& c : cases) {
        // The sequence leaves finger 3 down, which would make the next round ignore finger 1.
        // Reset also turns multi-touch off, so the setting has to follow it.
        Input::Reset();
        Input::SetMultiTouchEnabled(c.multiTouch);
        for (const SDL_Event& event : sequence) Input::HandleSdlEvent(event);
        std::vector<Type> types;
        for (const PointerEvent& event : Input::TakePointerEvents()) types.push_back(event.type);
        EXPECT_EQ(types, c.expected) << "multi-touch " << c.multiTouch;
    }
}

TEST_F(InputTest, LeftMouseIsThePointerAndTouchMouseEventsAreNotDoubled) {
    // Touch-made copies are mixed in with the real mouse events. Their positions and order would
    // show in the result: if the copied release counted, the Up would be at (120, 730) and not
    // (130, 720).
    const SDL_Event sequence[] = {
        Mouse(SDL_MOUSEMOTION, 5, 5),  // not pressed: no event
        Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEBUTTONDOWN, 100, 200),
        Mouse(SDL_MOUSEMOTION, 110, 210, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEMOTION, 120, 230),
        Mouse(SDL_MOUSEBUTTONUP, 120, 230, SDL_TOUCH_MOUSEID),
        Mouse(SDL_MOUSEBUTTONUP, 130, 240),
    };
    for (const SDL_Event& event : sequence) Input::HandleSdlEvent(event);
    const std::vector<PointerEvent> events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::Down);
    // Mouse positions are already pixels, so only y is turned over: 960 - 200 = 760.
    EXPECT_EQ(events[0].position, (Vector2{100, 760}));
    EXPECT_EQ(events[1].type, Type::Move);
    EXPECT_EQ(events[1].position, (Vector2{120, 730}));
    EXPECT_EQ(events[2].type, Type::Up);
    EXPECT_EQ(events[2].position, (Vector2{130, 720}));

    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    // The helper fills in the left button, so it is replaced here before the event is sent.
    right.button.button = SDL_BUTTON_RIGHT;
    Input::HandleSdlEvent(right);
    EXPECT_TRUE(Input::TakePointerEvents().empty());
}

// A window that shows a 1080 x 2340 device screen letterboxed: a press lands where the picture
// under it is drawn.
TEST_F(InputTest, MouseAndFingersMapThroughTheWayTheWindowShowsTheScreen) {
    Screen::window = WindowFit(1000, 1170, 1080, 2340);  // drawn at (230, 0), 540 x 1170
    // The picture is drawn at half size, so a window point maps to twice its distance from the
    // picture's corner. For the next move, x is (500 - 230) * 2 = 540 and y is 2340 - 585 * 2 =
    // 1170.
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 230, 0));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEMOTION, 500, 585));
    Input::HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 770, 1170));
    // Finger fractions cover the whole window, bars included: 0.5 of 1000 is 500, the middle of
    // the picture. The release at 0.1 is pixel 100, and (100 - 230) * 2 gives -260.
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 1, 0.1f, 0.25f));
    const std::vector<PointerEvent> events = Input::TakePointerEvents();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].position, (Vector2{0, 2340}));
    EXPECT_EQ(events[1].position, (Vector2{540, 1170}));
    EXPECT_EQ(events[2].position, (Vector2{1080, 0}));
    EXPECT_EQ(events[3].position, (Vector2{540, 1755}));
    // Over the bar: beyond the screen's left edge, where nothing is hit.
    EXPECT_EQ(events[4].position, (Vector2{-260, 1755}));
}

}  // namespace
