/*
 * Tests keyframe animation from the bottom up: curves turn a time into a value, clips wrap the
 * playing time by their mode, and the Animation component writes the sampled values to its object
 * as frames pass. Most component tests share a two-second slide clip, so an expected x follows
 * from the wrapped time alone. The rest cover clips that start when their object is enabled, alpha
 * that needs a CanvasGroup, and clip names that are not found.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

using WrapMode = AnimationClip::WrapMode;

// x runs 0 -> 100 over the first second, then holds until 2 s.
AnimationClip SlideClip(const std::string& name, WrapMode mode) {
    AnimationClip clip(name, mode);
    // The keys are passed out of time order on purpose of the checks below: x has to start at 0,
    // so they must be used by time and not by position in the list. The two keys of 100 form the
    // hold.
    clip.AddCurve(AnimatedProperty::AnchoredPositionX, {{2, 100}, {0, 0}, {1, 100}});
    return clip;
}

TEST(PropertyCurveTest, InterpolatesLinearlyOrEasedAndHoldsOutsideItsKeys) {
    // A key's flag governs the stretch that starts at it: 0 to 1 s is linear and 1 to 3 s is
    // eased.
    PropertyCurve curve{AnimatedProperty::ScaleX, {{0, 0, false}, {1, 10, true}, {3, 30}}};
    struct Case {
        float time;
        float value;
    };
    // Smooth-step is 3t^2 - 2t^3. At 1.5 s, t is 0.5 / 2 = 0.25, which gives 0.1875 - 0.03125 =
    // 0.15625; at 2.5 s, t is 0.75 and gives 0.84375. Times before the first key or after the last
    // return that key's value.
    const Case cases[] = {
        {-1, 0}, {0, 0}, {0.25f, 2.5f}, {1, 10},
        {1.5f, 10 + 20 * 0.15625f},  // smooth-step of 0.25
        {2, 20}, {2.5f, 10 + 20 * 0.84375f}, {3, 30}, {9, 30},
    };
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << "t=" << c.time;
}

TEST(AnimationClipTest, WrapModesMapPlayingTime) {
    struct Case {
        WrapMode mode;
        float time;
        float wrapped;
    };
    // The clip is 2 s long. Loop takes the remainder, so 5 s becomes 1 s. PingPong repeats every 4
    // s and mirrors the second half: 2.5 s maps to 4 - 2.5 = 1.5 s, and 4.5 s is 0.5 s into the
    // next round.
    const Case cases[] = {
        {WrapMode::Once, 0.5f, 0.5f},         {WrapMode::Once, 3.0f, 2.0f},
        {WrapMode::ClampForever, 7.0f, 2.0f}, {WrapMode::Loop, 0.5f, 0.5f},
        {WrapMode::Loop, 2.5f, 0.5f},         {WrapMode::Loop, 5.0f, 1.0f},
        {WrapMode::PingPong, 1.5f, 1.5f},     {WrapMode::PingPong, 2.5f, 1.5f},
        {WrapMode::PingPong, 3.5f, 0.5f},     {WrapMode::PingPong, 4.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const AnimationClip clip = SlideClip("slide", c.mode);
        EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
        EXPECT_NEAR(clip.WrapTime(c.time), c.wrapped, 1e-5f) << static_cast<int>(c.mode) << " t=" << c.time;
    }
}

class AnimationTest : public ::testing::Test {
protected:
    Animation* MakeAnimation(WrapMode mode) {
        GameObject* o = GameObject::Create("Animated");
        auto* animation = o->AddComponent<Animation>();
        animation->AddClip(SlideClip("slide", mode));
        return animation;
    }
    float X(const Animation* animation) const { return animation->transform->anchoredPosition.x; }

    testing_support::TestHost host_;
};

TEST_F(AnimationTest, PlaySamplesTheFirstKeysAtOnce) {
    Animation* animation = MakeAnimation(WrapMode::Once);
    // A value the clip never holds at its start, so reading 0 below, before any frame has run,
    // shows that Play itself applied the first keys.
    animation->transform->anchoredPosition.x = 55;
    ASSERT_TRUE(animation->Play("slide"));
    EXPECT_EQ(X(animation), 0.0f);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(animation->IsPlaying("slide"));
    EXPECT_FALSE(animation->IsPlaying("other"));
    EXPECT_FLOAT_EQ(animation->GetClipLength("slide"), 2.0f);
    EXPECT_FLOAT_EQ(animation->GetClipLength("other"), 0.0f);
}

TEST_F(AnimationTest, OnceEndsOnItsLastValues) {
    Animation* animation = MakeAnimation(WrapMode::Once);
    animation->Play("slide");
    host_.Advance(0.5);
    EXPECT_NEAR(X(animation), 50, 0.5f);
    // The total is 2.1 s, just past the end. The exact comparison with 100 requires the last key's
    // value to be what remains.
    host_.Advance(1.6);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(X(animation), 100.0f);
}

TEST_F(AnimationTest, LoopStartsOverAndPingPongRunsBack) {
    Animation* loop = MakeAnimation(WrapMode::Loop);
    Animation* pingPong = MakeAnimation(WrapMode::PingPong);
    loop->Play("slide");
    pingPong->Play("slide");
    // The loop is at 0.5 s of its second round, where x is 50. The ping-pong is at 1.5 s on its
    // way back, still within the hold at 100.
    host_.Advance(2.5);
    EXPECT_NEAR(X(loop), 50, 1.0f);
    EXPECT_EQ(X(pingPong), 100.0f);
    host_.Advance(1.0);  // 3.5 s: ping-pong back to 0.5 s
    EXPECT_NEAR(X(pingPong), 50, 1.0f);
    const float before = X(pingPong);
    host_.Step(3);
    EXPECT_LT(X(pingPong), before);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(pingPong->IsPlaying());
}

TEST_F(AnimationTest, RunsOnScaledTimeAndStopKeepsTheValues) {
    Animation* animation = MakeAnimation(WrapMode::ClampForever);
    animation->Play("slide");
    Time::timeScale = 0.5f;
    // 60 frames at half speed are 0.5 s of game time, so x is half way to 100.
    host_.Step(60);
    Time::timeScale = 1.0f;
    EXPECT_NEAR(X(animation), 50, 1.0f);
    animation->Stop();
    const float stopped = X(animation);
    host_.Step(30);
    EXPECT_EQ(X(animation), stopped);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, DefaultClipPlaysWhenEnabled) {
    GameObject* o = GameObject::Create("Popup");
    // Switched off before the component is added, so that the clip and defaultClip are in place
    // when the object is first enabled.
    o->SetActive(false);
    auto* animation = o->AddComponent<Animation>();
    AnimationClip pop("pop");
    pop.AddCurve(AnimatedProperty::ScaleX, {{0, 0.5f}, {0.2f, 1}}).AddCurve(AnimatedProperty::RotationZ, {{0, 90}, {0.2f, 0}});
    animation->AddClip(pop);
    animation->defaultClip = "pop";
    EXPECT_FALSE(animation->IsPlaying());

    o->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("pop"));
    // No frame has run since SetActive, so enabling applies the first keys at once, just as Play
    // does.
    EXPECT_FLOAT_EQ(o->transform->localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(o->transform->localRotationZ, 90.0f);
    host_.Advance(0.3);
    EXPECT_FLOAT_EQ(o->transform->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(o->transform->localRotationZ, 0.0f);

    animation->playAutomatically = false;
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, AlphaDrivesTheCanvasGroupOrWarnsOnceWithoutOne) {
    AnimationClip fade("fade");
    fade.AddCurve(AnimatedProperty::Alpha, {{0, 0}, {1, 1}});

    GameObject* grouped = GameObject::Create("Grouped");
    auto* group = grouped->AddComponent<CanvasGroup>();
    auto* withGroup = grouped->AddComponent<Animation>();
    withGroup->AddClip(fade);
    withGroup->Play("fade");
    EXPECT_EQ(group->alpha, 0.0f);
    host_.Advance(1.1);
    EXPECT_EQ(group->alpha, 1.0f);

    // Leaves only the lines of the object without a group to be counted. It plays the clip twice
    // with frames in between, so a warning per Play or per frame would push the count above 1.
    host_.ClearLog();
    auto* bare = GameObject::Create("Bare")->AddComponent<Animation>();
    bare->AddClip(fade);
    bare->Play("fade");
    host_.Advance(0.5);
    bare->Play("fade");
    int warnings = 0;
    for (const std::string& line : host_.Lines()) warnings += line.find("no CanvasGroup") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimationTest, UnknownClipIsAnError) {
    Animation* animation = MakeAnimation(WrapMode::Once);
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(host_.Logged("no clip named 'missing'"));
}

}  // namespace
