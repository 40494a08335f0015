/*
 * Tests UIAnimation, a component that moves one property of a UI object from a start to an end
 * value over time. Factory calls create or retarget a component without starting it; Play starts
 * the run, possibly after a delay, and stepped frames turn elapsed time into eased progress and
 * then into a written value. At the end the finish callback runs and factory-made animations
 * remove themselves, unless they loop. Destroyed components stay readable until the next frame, so
 * tests check their flags before stepping the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/UIAnimation.h"
#include "support/TestHost.h"

namespace {

using engine::Color;
using engine::GameObject;
using Type = UIAnimation::Type;
using Style = UIAnimation::Style;
using LoopType = UIAnimation::LoopType;

// Quarter-second frames keep the elapsed times exact.
constexpr float kQuarter = 0.25f;

class UIAnimationTest : public ::testing::Test {
protected:
    void SetUp() override { object = GameObject::Create("element"); }

    // Four of these frames make one second, so a 1 s run advances by a quarter of its range per
    // frame when the style is linear.
    void Steps(int frames) { host.Step(frames, kQuarter); }
    // Counts through the component list, so several animations on the one object are all seen.
    // Animations placed on other objects are not included.
    size_t AnimationCount() const {
        size_t count = 0;
        for (const auto& c : object->Components()) count += dynamic_cast<UIAnimation*>(c.get()) != nullptr ? 1 : 0;
        return count;
    }
    float X() const { return object->transform->anchoredPosition.x; }

    testing_support::TestHost host;
    GameObject* object = nullptr;
};

TEST_F(UIAnimationTest, EasingStylesMapLinearProgress) {
    UIAnimation* animation = UIAnimation::PositionX(object->transform, 0.0f, 1.0f, 2.0f);
    // Rises to 1.2 at the middle, back to 1 at the end.
    animation->easingCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Progress is time divided by 2 s. EaseIn cubes it: 1.5 s gives 0.75, and 0.75 cubed is
    // 0.421875. EaseOut mirrors that: 0.5 s gives 0.25, and 1 minus 0.75 cubed is 0.578125. Times
    // past the end stay at 1, but negative times are not held at 0: Linear at -1 s gives -0.5.
    struct Case {
        Style style;
        float time;  // seconds into a 2 s run
        float eased;
    };
    const Case cases[] = {
        {Style::Linear, 0.0f, 0.0f},     {Style::Linear, 0.5f, 0.25f},     {Style::Linear, 2.0f, 1.0f},
        {Style::Linear, 3.0f, 1.0f},     {Style::Linear, -1.0f, -0.5f},    {Style::EaseIn, 1.0f, 0.125f},
        {Style::EaseIn, 1.5f, 0.421875f}, {Style::EaseIn, 4.0f, 1.0f},     {Style::EaseIn, -1.0f, -0.125f},
        {Style::EaseOut, 1.0f, 0.875f},  {Style::EaseOut, 0.5f, 0.578125f}, {Style::EaseOut, 2.5f, 1.0f},
        {Style::Custom, 0.0f, 0.0f},     {Style::Custom, 1.0f, 1.2f},      {Style::Custom, 2.0f, 1.0f},
        {Style::Custom, 5.0f, 1.0f},
    };
    for (const Case& c : cases) {
        animation->style = c.style;
        EXPECT_FLOAT_EQ(animation->GetLerpT(c.time), c.eased)
            << "style " << static_cast<int>(c.style) << " at " << c.time << " s";
    }
    // A zero duration must count as finished at time 0 for each style, since dividing by it would
    // give no usable progress.
    animation->duration = 0.0f;
    for (Style style : {Style::Linear, Style::EaseIn, Style::EaseOut, Style::Custom}) {
        animation->style = style;
        EXPECT_FLOAT_EQ(animation->GetLerpT(0.0f), 1.0f) << "duration 0, style " << static_cast<int>(style);
    }
}

TEST_F(UIAnimationTest, ColorProgressIsClampedFloatProgressIsNot) {
    UIAnimation* animation = UIAnimation::PositionX(object->transform, 10.0f, 20.0f, 1.0f);
    // The colours can be set on a position animation because GetColorValue does not depend on the
    // animation's type.
    animation->fromColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    animation->toColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    struct Case {
        float t;
        float value;
        Color color;
    };
    // From 10 to 20, a progress of -0.5 gives 5 and 1.5 gives 25, so floats run past both ends.
    // The colours stop at the from and to values for the same progress.
    const Case cases[] = {
        {-0.5f, 5.0f, Color(0.0f, 0.0f, 0.0f, 0.0f)},
        {0.5f, 15.0f, Color(0.5f, 0.25f, 0.0f, 0.5f)},
        {1.5f, 25.0f, Color(1.0f, 0.5f, 0.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(animation->GetValue(c.t), c.value) << c.t;
        EXPECT_EQ(animation->GetColorValue(c.t), c.color) << c.t;
    }
}

TEST_F(UIAnimationTest, OvershootingCurveMovesFloatsPastTheEndButNotColours) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = Color(0.0f, 0.0f, 0.0f, 1.0f);
    // The curve peaks at 1.5 half way through and comes back to 1 at the end.
    const engine::AnimationCurve overshoot({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    for (UIAnimation* animation : {UIAnimation::PositionX(object->transform, 0.0f, 100.0f, 1.0f),
                                   UIAnimation::Color(image, Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f)}) {
        animation->style = Style::Custom;
        animation->easingCurve = overshoot;
        animation->Play();
    }
    // Two frames are 0.5 s, the peak of the curve. The position becomes 0 + 1.5 * 100 = 150, while
    // the colour's progress is held at 1 and gives plain white.
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 150.0f);
    EXPECT_EQ(image->color, Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(UIAnimationTest, EachTypeWritesOnlyItsComponent) {
    auto* image = object->AddComponent<engine::Image>();
    auto* group = object->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* rect = object->transform;
    rect->anchoredPosition = {1.0f, 2.0f};
    rect->localScale = {3.0f, 4.0f};
    rect->localRotationZ = 5.0f;
    rect->sizeDelta = {6.0f, 7.0f};
    group->alpha = 0.5f;
    const Color startColor = image->color;
    // These factories take only an end value, so each start is read from the object: PositionX
    // runs from 1 to 10 and is at 5.5 half way. X and Y animations share one vector, so each has
    // to leave the other's half untouched.
    for (UIAnimation* animation : {UIAnimation::PositionX(rect, 10.0f, 1.0f), UIAnimation::PositionY(rect, 20.0f, 1.0f),
                                   UIAnimation::ScaleX(rect, 30.0f, 1.0f), UIAnimation::ScaleY(rect, 40.0f, 1.0f),
                                   UIAnimation::RotationZ(rect, 50.0f, 1.0f), UIAnimation::Width(rect, 60.0f, 1.0f),
                                   UIAnimation::Height(rect, 70.0f, 1.0f), UIAnimation::Alpha(object, 1.0f, 1.0f)}) {
        animation->Play();
    }
    Steps(2);  // half way: every value is half between its current start and its end
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(5.5f, 11.0f));
    EXPECT_EQ(rect->localScale, engine::Vector2(16.5f, 22.0f));
    EXPECT_FLOAT_EQ(rect->localRotationZ, 27.5f);
    EXPECT_EQ(rect->sizeDelta, engine::Vector2(33.0f, 38.5f));
    EXPECT_FLOAT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(image->color, startColor);
    Steps(2);
    EXPECT_EQ(AnimationCount(), 0u) << "run-time animations remove themselves";
    EXPECT_EQ(object->GetComponent<engine::CanvasGroup>(), group) << "a group the animation did not add stays";
}

TEST_F(UIAnimationTest, DurationZeroFinishesOnTheFirstFrame) {
    // The start value 5 differs from the object's current 0, which shows that Play by itself
    // writes neither the start nor the end value here.
    UIAnimation* animation = UIAnimation::PositionX(object->transform, 5.0f, 40.0f, 0.0f);
    int finished = 0;
    animation->OnAnimationFinished = [&finished](GameObject*) { ++finished; };
    animation->Play();
    EXPECT_FLOAT_EQ(X(), 0.0f) << "nothing is written before the first frame";
    // A single frame is enough to write the end value, call back and remove the component.
    host.Step();
    EXPECT_FLOAT_EQ(X(), 40.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(AnimationCount(), 0u) << "removed at the end of that frame";
}

TEST_F(UIAnimationTest, LastFrameWritesExactlyTheEndValueBeforeTheFinishCall) {
    for (Style style : {Style::Linear, Style::EaseIn, Style::EaseOut}) {
        object->transform->anchoredPosition.x = 0.0f;
        // 0.3 and 77.7 have no exact binary form, so interpolation could land slightly beside the
        // end. The strict comparison below requires the end value itself.
        UIAnimation* animation = UIAnimation::PositionX(object->transform, 0.3f, 77.7f, 0.3f);
        animation->style = style;
        float valueAtFinish = 0.0f;
        GameObject* reported = nullptr;
        animation->OnAnimationFinished = [&](GameObject* animated) {
            valueAtFinish = animated->transform->anchoredPosition.x;
            reported = animated;
        };
        animation->Play();
        // The limit of 60 frames keeps the test from running forever if the callback never comes.
        ASSERT_TRUE(host.StepUntil([&] { return reported != nullptr; }, 60)) << static_cast<int>(style);
        EXPECT_EQ(valueAtFinish, 77.7f) << static_cast<int>(style);
        EXPECT_EQ(reported, object);
    }
}

TEST_F(UIAnimationTest, ReverseLoopPingPongsAndWaitsTheDelayBeforeEveryLeg) {
    struct Case {
        float startDelay;
        int legFrames;  // frames per leg: the delay plus the 1 s run
    };
    // A 1 s run takes 4 quarter-second frames, and a 0.5 s delay adds 2, which gives 6 frames per
    // leg.
    for (const Case& c : {Case{0.0f, 4}, Case{0.5f, 6}}) {
        object->transform->anchoredPosition.x = 0.0f;
        UIAnimation* animation = UIAnimation::PositionX(object->transform, 0.0f, 100.0f, 1.0f);
        animation->loopType = LoopType::Reverse;
        animation->startDelay = c.startDelay;
        animation->Play();
        for (int leg = 1; leg <= 4; ++leg) {
            // Odd legs run forward and end at 100; even legs run back and end at 0.
            const float end = leg % 2 == 1 ? 100.0f : 0.0f;
            // Stops one frame short of the leg's end, so the two checks together pin down the
            // exact frame on which the end is reached.
            Steps(c.legFrames - 1);
            EXPECT_NE(X(), end) << "delay " << c.startDelay << ", leg " << leg;
            Steps(1);
            EXPECT_EQ(X(), end) << "delay " << c.startDelay << ", leg " << leg;
        }
        if (c.startDelay > 0.0f) {
            // This frame falls in the delay before the fifth leg, when the animation is waiting
            // and reports that it is not playing.
            Steps(1);
            EXPECT_EQ(X(), 0.0f) << "the value holds while the delay runs";
            EXPECT_FALSE(animation->isPlaying);
        }
        EXPECT_EQ(AnimationCount(), 1u);
        // A looping animation never finishes by itself, so it has to be destroyed, and the step
        // after it clears the component before the next pass.
        UIAnimation::DestroyAllAnimations(object);
        host.Step();
    }
}

TEST_F(UIAnimationTest, RepeatRestartsFromTheStartValue) {
    struct Case {
        bool useCurrentFrom;
        float afterFirstRun;  // one frame into the second run
    };
    // With a fixed start the second run begins at 0 again and reaches 25 after one frame. With a
    // start taken from the object it begins at the 100 left by the first run, so it goes from 100
    // to 100.
    for (const Case& c : {Case{false, 25.0f}, Case{true, 100.0f}}) {
        object->transform->anchoredPosition.x = 0.0f;
        UIAnimation* animation = c.useCurrentFrom ? UIAnimation::PositionX(object->transform, 100.0f, 1.0f)
                                                  : UIAnimation::PositionX(object->transform, 0.0f, 100.0f, 1.0f);
        animation->loopType = LoopType::Repeat;
        animation->Play();
        Steps(4);
        EXPECT_EQ(X(), 100.0f);
        Steps(1);
        EXPECT_EQ(X(), c.afterFirstRun) << "useCurrentFrom " << c.useCurrentFrom;
        Steps(6);
        if (c.useCurrentFrom) {
            EXPECT_EQ(X(), 100.0f) << "start and end are equal after the first run";
        }
        // Even when nothing visibly moves any more, the repeat goes on and still counts as
        // playing.
        EXPECT_TRUE(animation->IsPlaying());
        UIAnimation::DestroyAllAnimations(object);
        host.Step();
    }
}

TEST_F(UIAnimationTest, ToOnlyFactoryAtTheEndValueStillFinishesAfterItsDuration) {
    object->transform->localScale = {2.0f, 1.0f};
    UIAnimation* animation = UIAnimation::ScaleX(object->transform, 2.0f, 1.0f);
    int finished = 0;
    animation->OnAnimationFinished = [&finished](GameObject*) { ++finished; };
    animation->Play();
    // Start and end are both 2, yet there is no early finish: the callback waits for the fourth
    // frame, when the full second has passed.
    Steps(3);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(object->transform->localScale.x, 2.0f);
    Steps(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(object->transform->localScale.x, 2.0f);
}

TEST_F(UIAnimationTest, FactoryCallsOfOneTypeShareOneComponent) {
    UIAnimation* first = UIAnimation::PositionX(object->transform, 0.0f, 100.0f, 1.0f);
    first->id = "slide";
    first->style = Style::EaseIn;
    // The factory looks for an existing animation of the same type on the object and overwrites
    // its start, end and duration. A different type gets its own component.
    UIAnimation* second = UIAnimation::PositionX(object->transform, 50.0f, 200.0f, 2.0f);
    UIAnimation* other = UIAnimation::PositionY(object->transform, 10.0f, 1.0f);
    EXPECT_EQ(second, first);
    EXPECT_NE(other, first);
    EXPECT_EQ(AnimationCount(), 2u);
    EXPECT_FLOAT_EQ(second->fromValue, 50.0f);
    EXPECT_FLOAT_EQ(second->toValue, 200.0f);
    EXPECT_FLOAT_EQ(second->duration, 2.0f);
    EXPECT_FALSE(second->useCurrentFrom);
    EXPECT_EQ(second->id, "slide") << "other settings are kept";
    EXPECT_EQ(second->style, Style::EaseIn);
    EXPECT_FALSE(second->isPlaying) << "factories do not start";
}

TEST_F(UIAnimationTest, FactoryRetargetsARunningOrDesignTimeAnimation) {
    // Added directly, not through a factory, so it stands for an animation that was set up by
    // hand.
    auto* placed = object->AddComponent<UIAnimation>();
    placed->type = Type::PositionX;
    placed->id = "placed";
    placed->fromValue = 0.0f;
    placed->toValue = 10.0f;
    placed->duration = 1.0f;
    placed->Play();
    // Half of the run from 0 to 10, which leaves the object at 5.
    Steps(2);
    UIAnimation* retargeted = UIAnimation::PositionX(object->transform, -40.0f, 1.0f);
    EXPECT_EQ(retargeted, placed);
    // Retargeting through a factory also makes a hand-placed animation remove itself at the end,
    // which is why none is left below.
    EXPECT_TRUE(placed->destroyOnFinish);
    // Play starts the time anew from the current position, so two more frames are half of the new
    // run and not the end of the old one.
    retargeted->Play();
    Steps(2);
    EXPECT_FLOAT_EQ(X(), -17.5f);  // half way from 5 to -40
    Steps(2);
    EXPECT_EQ(AnimationCount(), 0u);
}

TEST_F(UIAnimationTest, DestroyedAnimationIsNotReused) {
    UIAnimation* first = UIAnimation::PositionX(object->transform, 0.0f, 10.0f, 1.0f);
    first->DestroyAnimation();
    // No frame has passed since the destroy call, so the old component still exists; the factory
    // must skip it, or the new animation would vanish with it.
    UIAnimation* second = UIAnimation::PositionX(object->transform, 0.0f, 10.0f, 1.0f);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->isDestroyed);
    host.Step();
    EXPECT_EQ(AnimationCount(), 1u);
}

TEST_F(UIAnimationTest, AlphaAddsATouchTransparentGroupAndRemovesItWhenDone) {
    UIAnimation* animation = UIAnimation::Alpha(object, 1.0f, 0.0f, 0.5f);
    GameObject* finishedWith = nullptr;
    animation->OnAnimationFinished = [&finishedWith](GameObject* animated) { finishedWith = animated; };
    EXPECT_EQ(object->GetComponent<engine::CanvasGroup>(), nullptr) << "the group comes with Play";
    animation->Play();
    engine::CanvasGroup* group = object->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    // The flag records that the animation itself added the group. That decides whether the group
    // is removed at the end or left in place, as it is when the object already had one.
    EXPECT_TRUE(animation->opacityGroupAdded);
    // One frame is half of the 0.5 s run, so alpha has gone from 1 to 0.5.
    Steps(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    Steps(1);
    EXPECT_EQ(finishedWith, object);
    EXPECT_EQ(object->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(AnimationCount(), 0u);
}

TEST_F(UIAnimationTest, MissingTargetLogsAndIgnoresThePlay) {
    UIAnimation* color = UIAnimation::Color(object->AddComponent<engine::Image>(), Color(1, 0, 0, 1), 1.0f);
    // This object has no image, so a colour animation on it has nothing to write to.
    GameObject* bare = GameObject::Create("bare");
    auto* orphan = bare->AddComponent<UIAnimation>();
    orphan->type = Type::Color;
    orphan->duration = 1.0f;
    orphan->startOnFirstFrame = true;
    orphan->Play();
    EXPECT_FALSE(orphan->isPlaying);
    ASSERT_EQ(host.Errors().size(), 1u);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(host.Errors()[0].rfind("[UIAnimation] Cannot play Color animation on", 0), 0u) << host.Errors()[0];
    EXPECT_NE(host.Errors()[0].find("bare"), std::string::npos);
    EXPECT_NE(host.Errors()[0].find("graphic"), std::string::npos);

    // A valid target still plays after the refused one, and the error count stays at 1.
    color->Play();
    EXPECT_TRUE(color->isPlaying);
    EXPECT_EQ(host.Errors().size(), 1u);
}

TEST_F(UIAnimationTest, CustomStyleWithoutACurveIsRefused) {
    UIAnimation* animation = UIAnimation::RotationZ(object->transform, 90.0f, 1.0f);
    // The custom style takes its progress from a curve, and none was assigned, so Play logs an
    // error and does not start.
    animation->style = Style::Custom;
    animation->Play();
    EXPECT_FALSE(animation->isPlaying);
    ASSERT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(host.Errors()[0].rfind("[UIAnimation] Cannot play RotationZ animation on", 0), 0u) << host.Errors()[0];
}

TEST_F(UIAnimationTest, StartDelayHoldsTheStartUnlessFirstFrameIsAsked) {
    struct Case {
        bool startOnFirstFrame;
        float duringDelay;
    };
    // Without the option the object keeps its own 0 while waiting; with it, Play writes the start
    // value 30 at once, before a frame has run.
    for (const Case& c : {Case{false, 0.0f}, Case{true, 30.0f}}) {
        object->transform->anchoredPosition.x = 0.0f;
        UIAnimation* animation = UIAnimation::PositionX(object->transform, 30.0f, 70.0f, 1.0f);
        animation->startDelay = 0.5f;
        animation->startOnFirstFrame = c.startOnFirstFrame;
        animation->Play();
        EXPECT_FLOAT_EQ(X(), c.duringDelay);
        Steps(1);
        EXPECT_FALSE(animation->isPlaying);
        EXPECT_FLOAT_EQ(X(), c.duringDelay);
        Steps(1);
        EXPECT_TRUE(animation->isPlaying) << "the delay has passed";
        // The full second counts from the end of the delay, so four more frames are needed to
        // arrive at 70.
        Steps(4);
        EXPECT_FLOAT_EQ(X(), 70.0f);
        host.Step();
    }
}

TEST_F(UIAnimationTest, StopDuringTheDelayDoesNotCancelTheStart) {
    UIAnimation* animation = UIAnimation::PositionX(object->transform, 0.0f, 10.0f, 1.0f);
    animation->startDelay = 0.5f;
    animation->Play();
    // Stop acts on a running animation only. The pending delay goes on and still starts the run
    // after its two frames.
    animation->Stop();
    Steps(2);
    EXPECT_TRUE(animation->isPlaying);
    // The first frame after the delay is the first quarter of the run, so the value is 2.5.
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    animation->Stop();
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 2.5f) << "Stop holds the current value";
}

TEST_F(UIAnimationTest, DeactivationCancelsAPendingDelay) {
    UIAnimation* animation = UIAnimation::PositionX(object->transform, 0.0f, 10.0f, 1.0f);
    animation->startDelay = 0.5f;
    animation->Play();
    Steps(1);
    // Unlike Stop, deactivating the object drops the waiting start for good.
    object->SetActive(false);
    Steps(1);
    object->SetActive(true);
    // Eight frames would cover the 2 of the delay and the 4 of the run, so a start that was merely
    // postponed would show.
    Steps(8);
    EXPECT_FALSE(animation->isPlaying);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(UIAnimationTest, DeactivationSuspendsARunningAnimation) {
    UIAnimation* animation = UIAnimation::PositionX(object->transform, 0.0f, 10.0f, 1.0f);
    animation->Play();
    Steps(1);
    object->SetActive(false);
    // Frames that pass while the object is inactive do not count towards the run, so it resumes at
    // a quarter and reaches 5 one frame later.
    Steps(4);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    object->SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(UIAnimationTest, PlayOnStartPlaysADesignTimeAnimation) {
    GameObject* placed = GameObject::Create("placed");
    // The object is inactive while the fields are set, so playOnStart and the values are in place
    // before activation lets it start.
    placed->SetActive(false);
    auto* animation = placed->AddComponent<UIAnimation>();
    animation->type = Type::ScaleY;
    animation->fromValue = 1.0f;
    animation->toValue = 3.0f;
    animation->duration = 1.0f;
    animation->playOnStart = true;
    placed->SetActive(true);
    // Half way from 1 to 3 is 2.
    Steps(2);
    EXPECT_FLOAT_EQ(placed->transform->localScale.y, 2.0f);
    Steps(2);
    EXPECT_FALSE(animation->isPlaying);
    EXPECT_TRUE(animation->IsAlive()) << "only factory-made animations destroy themselves";
}

TEST_F(UIAnimationTest, ByIdOperationsSelectByLabel) {
    // Adding components directly allows two ScaleY animations on one object, which the factories
    // would merge into one.
    auto add = [this](Type type, const std::string& id) {
        auto* animation = object->AddComponent<UIAnimation>();
        animation->type = type;
        animation->id = id;
        animation->duration = 1.0f;
        return animation;
    };
    UIAnimation* showX = add(Type::ScaleX, "show");
    UIAnimation* hide = add(Type::ScaleY, "hide");
    UIAnimation* showY = add(Type::ScaleY, "show");

    // The result keeps the order in which the components were added.
    EXPECT_EQ(UIAnimation::GetAnimationsById(object, "show"), (std::vector<UIAnimation*>{showX, showY}));
    EXPECT_TRUE(UIAnimation::GetAnimationsById(object, "none").empty());
    // Two animations have this type, and the one added first is returned.
    EXPECT_EQ(UIAnimation::GetAnimation(object, Type::ScaleY), hide);
    EXPECT_EQ(UIAnimation::GetAnimation(object, Type::Alpha), nullptr);

    UIAnimation::PlayAllById(object, "show");
    EXPECT_TRUE(showX->isPlaying);
    EXPECT_TRUE(showY->isPlaying);
    EXPECT_FALSE(hide->isPlaying);

    // An id that matches nothing leaves the running animations as they are.
    UIAnimation::StopAllById(object, "none");
    EXPECT_TRUE(showX->isPlaying);
    EXPECT_TRUE(showY->isPlaying);
    UIAnimation::StopAllById(object, "show");
    EXPECT_FALSE(showX->isPlaying);
    EXPECT_FALSE(showY->isPlaying);

    UIAnimation::DestroyAllAnimations(object);
    // The flags are read before the next step, because the components are removed during it.
    EXPECT_TRUE(showX->isDestroyed && hide->isDestroyed && showY->isDestroyed);
    host.Step();
    EXPECT_EQ(AnimationCount(), 0u);
}

// When the callback runs, the finished animation is already ruled out for reuse. The factory
// therefore creates a second component, which can play while the first is being removed.
TEST_F(UIAnimationTest, FinishCallbackMayStartTheNextAnimationOfTheSameType) {
    UIAnimation* out = UIAnimation::PositionX(object->transform, 0.0f, 100.0f, 0.5f);
    UIAnimation* back = nullptr;
    out->OnAnimationFinished = [&back](GameObject* animated) {
        back = UIAnimation::PositionX(animated->transform, 100.0f, 0.0f, 0.5f);
        back->Play();
    };
    out->Play();
    Steps(2);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, out) << "the finished one is on its way out";
    // The return run also takes two frames for its 0.5 s. It ends at 0, and by then both
    // components have gone.
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(AnimationCount(), 0u);
}

}  // namespace
