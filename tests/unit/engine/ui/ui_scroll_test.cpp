/*
 * Checks how a scroll view moves its content: clamping, inertia, change reports and drags that
 * begin on a button. Build sets up a viewport with content, and Drag then calls the scroll view's
 * handlers directly, with a host frame after each movement. The last test instead sends touches
 * through the host, so that routing from the button to the scroll view is covered too. Content
 * offsets are in canvas units while drags are in pixels, so a drag counts double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"

using namespace engine;

namespace {

// The test host's window is 540x960 pixels: two canvas units per pixel.
constexpr float kUnitsPerPixel = 2.0f;
// The content's travel is its height less this: 2000 units of content can move by 1200, and
// content of 800 or less cannot move.
constexpr float kViewportHeight = 800.0f;

// scroll_ and content_ refer to the latest Build, which makes a new canvas each time; earlier ones
// are not removed. changes_ is never cleared, so its size counts the reports of the whole test.
class ScrollTest : public ::testing::Test {
protected:
    // A viewport at the canvas centre with a content hanging from its top edge.
    void Build(float contentHeight) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* viewport = GameObject::Create("Viewport", canvas);
        viewport->transform->sizeDelta = {600, kViewportHeight};
        GameObject* content = GameObject::Create("Content", viewport);
        // With anchor and pivot both at the top edge, an offset of 0 shows the start of the
        // content, and a growing y moves it up towards its end.
        content->transform->SetAnchor({0.5f, 1}, {600, contentHeight});
        content->transform->pivot = {0.5f, 1};
        scroll_ = viewport->AddComponent<ScrollRect>();
        scroll_->viewport = viewport->transform;
        scroll_->content = content->transform;
        content_ = content->transform;
        scroll_->onValueChanged.Add([this](Vector2 position) { changes_.push_back(position.y); });
    }
    // A whole drag of dy pixels upwards (screen y grows upwards), in steps frames.
    void Drag(float dy, int steps = 1) {
        PointerEventData event;
        scroll_->OnBeginDrag(event);
        // The movement is split evenly: 300 pixels in 6 steps is 50 a frame. The frame after each
        // OnDrag lets time pass during the drag, so a release velocity can build up.
        event.delta = {0, dy / static_cast<float>(steps)};
        for (int i = 0; i < steps; ++i) {
            scroll_->OnDrag(event);
            host_.Step(1);
        }
        scroll_->OnEndDrag(event);
    }
    float ContentY() const { return content_->anchoredPosition.y; }

    testing_support::TestHost host_;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    std::vector<float> changes_;
};

TEST_F(ScrollTest, ContentIsClampedAtBothEnds) {
    struct Case {
        float contentHeight;
        float dragPixels;
        float expectedY;
    };
    const Case cases[] = {
        {2000, 100, 200},     // within the range: the pointer's movement in canvas units
        {2000, -50, 0},       // past the start
        {2000, 1000, 1200},   // past the end: the bottom meets the viewport's bottom
        {500, 100, 0},        // shorter than the viewport: stays at the start
        {500, -100, 0},
        {800, 30, 0},         // exactly the viewport's height
    };
    for (const Case& c : cases) {
        Build(c.contentHeight);
        // Without inertia the drag alone decides the position, and the five further frames must
        // not change it.
        scroll_->inertia = false;
        Drag(c.dragPixels);
        EXPECT_NEAR(ContentY(), c.expectedY, 1e-3f) << c.contentHeight << " / " << c.dragPixels;
        host_.Step(5);
        EXPECT_NEAR(ContentY(), c.expectedY, 1e-3f) << c.contentHeight << " / " << c.dragPixels << " later";
    }
}

TEST_F(ScrollTest, ShrinkingContentIsPulledBackInside) {
    Build(2000);
    // 600 pixels are 1200 units, exactly the end of the range.
    Drag(600);
    ASSERT_NEAR(ContentY(), 1200, 1e-3f);
    // The range is now 1000 - 800 = 200. No drag follows, so the frame update itself has to apply
    // the clamp.
    content_->sizeDelta.y = 1000;
    host_.Step(1);
    EXPECT_NEAR(ContentY(), 200, 1e-3f);
}

TEST_F(ScrollTest, InertiaCarriesOnDecaysAndStops) {
    // This height leaves 19200 units of travel, so the 600 dragged here end far from the bound.
    Build(20000);
    Drag(300, 6);
    const float released = ContentY();
    EXPECT_NEAR(released, 300 * kUnitsPerPixel, 1e-2f);
    ASSERT_GT(scroll_->velocity.y, 100);

    // One coasting frame: the velocity decays by decelerationRate^dt, then moves the content.
    const float before = scroll_->velocity.y;
    host_.Step(1);
    const float expected = before * std::pow(scroll_->decelerationRate, testing_support::TestHost::kDt);
    EXPECT_NEAR(scroll_->velocity.y, expected, 1e-2f);
    EXPECT_NEAR(ContentY(), released + expected * testing_support::TestHost::kDt, 1e-2f);

    float last = scroll_->velocity.y;
    // The frame limit makes a coast that never ends fail the check below instead of hanging the
    // test.
    for (int i = 0; i < 600 && scroll_->velocity.y > 0; ++i) {
        host_.Step(1);
        EXPECT_LT(scroll_->velocity.y, last);
        last = scroll_->velocity.y;
    }
    // Repeated decay by a fraction merely approaches zero, so this exact comparison needs the
    // coast to be cut off at some low speed.
    EXPECT_EQ(scroll_->velocity.y, 0.0f);
    const float rest = ContentY();
    host_.Step(10);
    EXPECT_EQ(ContentY(), rest);
}

TEST_F(ScrollTest, CoastingIntoABoundStopsThere) {
    Build(2000);
    // At 1e5 units a second a frame covers about 1667 units before decay, more than the 1200
    // available.
    scroll_->velocity = {0, 1e5f};
    host_.Step(1);
    EXPECT_NEAR(ContentY(), 1200, 1e-3f);
    EXPECT_EQ(scroll_->velocity.y, 0.0f);
}

TEST_F(ScrollTest, WithoutInertiaTheContentStopsWithTheFinger) {
    Build(20000);
    scroll_->inertia = false;
    Drag(300, 6);
    const float released = ContentY();
    host_.Step(10);
    EXPECT_EQ(ContentY(), released);
    EXPECT_EQ(scroll_->velocity.y, 0.0f);
}

TEST_F(ScrollTest, DisabledScrollRectIgnoresDragsAndStopsCoasting) {
    Build(2000);
    scroll_->SetEnabled(false);
    // The handlers are called directly, so the component itself has to ignore them while disabled.
    Drag(100);
    EXPECT_EQ(ContentY(), 0.0f);

    scroll_->SetEnabled(true);
    Drag(100, 3);
    // The content must really be coasting here, or the checks after disabling would prove nothing.
    ASSERT_GT(scroll_->velocity.y, 0.0f);
    scroll_->SetEnabled(false);
    const float stopped = ContentY();
    host_.Step(10);
    EXPECT_EQ(ContentY(), stopped);
    EXPECT_EQ(scroll_->velocity.y, 0.0f);
}

TEST_F(ScrollTest, ValueChangedReportsNormalisedPositions) {
    Build(2000);  // 1200 units can be hidden
    host_.Step(1);
    EXPECT_TRUE(changes_.empty());
    // The position runs from 1 at the start to 0 at the end, as 1 - y / 1200 for this content.
    EXPECT_FLOAT_EQ(scroll_->GetVerticalNormalizedPosition(), 1.0f);

    scroll_->inertia = false;
    // 150 pixels are 300 units, so the report is 1 - 300 / 1200 = 0.75.
    Drag(150);
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_NEAR(changes_[0], 0.75f, 1e-5f);

    Drag(-1000);  // back to the start, and beyond: one change only
    ASSERT_EQ(changes_.size(), 2u);
    EXPECT_NEAR(changes_[1], 1.0f, 1e-5f);
    Drag(-10);
    EXPECT_EQ(changes_.size(), 2u);

    // Setting the position reports a change just as dragging does: 0.25 puts the content at 0.75 *
    // 1200 = 900. A value below 0 is clamped to the end.
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ContentY(), 900, 1e-3f);
    ASSERT_EQ(changes_.size(), 3u);
    EXPECT_NEAR(changes_[2], 0.25f, 1e-5f);
    scroll_->SetVerticalNormalizedPosition(-3.0f);
    EXPECT_NEAR(ContentY(), 1200, 1e-3f);
    EXPECT_NEAR(scroll_->GetVerticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollTest, VerticalScrollIgnoresSidewaysMovement) {
    Build(2000);
    PointerEventData event;
    // The sideways 80 must be dropped, while the 10 upwards gives 20 units. No frame is stepped,
    // so OnDrag has to move the content at once.
    event.delta = {80, 10};
    scroll_->OnBeginDrag(event);
    scroll_->OnDrag(event);
    scroll_->OnEndDrag(event);
    EXPECT_EQ(content_->anchoredPosition.x, 0.0f);
    EXPECT_NEAR(ContentY(), 20, 1e-3f);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    Build(3000);
    scroll_->inertia = false;
    scroll_->gameObject->AddComponent<Image>();
    scroll_->gameObject->AddComponent<RectMask>();
    GameObject* row = GameObject::Create("Row", content_->gameObject);
    row->transform->SetAnchor({0.5f, 1}, {600, 400});
    row->transform->pivot = {0.5f, 1};
    row->AddComponent<Image>();
    int clicks = 0;
    row->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });

    // One world unit is 192 canvas units; the row covers the viewport's upper half.
    testing_support::TouchDriver touch(host_);
    // The touch starts 96 units above the centre, on the row, and ends at 480, beyond the
    // viewport's top at 400, so the drag must carry on outside it. It covers 2 * 192 = 384 units
    // of the 2200 available.
    touch.Drag({0, 0.5f}, {0, 2.5f});
    EXPECT_NEAR(ContentY(), 384, 0.5f);
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(changes_.size(), 10u);  // one per move
    EXPECT_NEAR(changes_.back(), 1 - 384.0f / 2200, 1e-4f);
}

}  // namespace
