/*
 * Plays tweens and sequences against real scene objects and reads the animated values after a
 * counted number of frames. A tween is built by a factory call, configured by chained setters and
 * moved by frames once Play is called, or it is handed to a Sequence, which then drives it. The
 * fixture supplies a target under a scaled, offset parent, plus a trace that completion callbacks
 * write to, so tests can compare both values and callback order. Kills, destroyed targets, wrong
 * reuse and the end of the engine are covered as ways for a tween to stop or be refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-3f;
// Frames of 1/60 s.
constexpr int kQuarterSecond = 15;
constexpr int kHalfSecond = 30;

class TweenTest : public ::testing::Test {
public:
    TweenTest() {
        // A scaled, offset parent, so that world and anchored positions differ.
        parent->transform->localScale = {0.5f, 0.5f};
        // The target's anchored (20, 40) becomes world (20, 20): x is 10 + 20 * 0.5 and y is 0 +
        // 40 * 0.5.
        parent->transform->anchoredPosition = {10.0f, 0.0f};
        target->transform->anchoredPosition = {20.0f, 40.0f};
        image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    }

    // Declaration order matters here: members are initialised from top to bottom, so the host
    // exists before the objects are created, and parent is set before target uses it.
    testing_support::TestHost host;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* target = GameObject::Create("Target", parent);
    Image* image = target->AddComponent<Image>();
    CanvasGroup* group = target->AddComponent<CanvasGroup>();
    RectTransform* rect() const { return target->transform; }
    std::vector<std::string> trace;
    // The returned callback owns a copy of the entry but only points to the fixture, whose trace
    // it appends to.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { trace.push_back(entry); };
    }
};

// The cases are built before any fixture exists, so make and read receive the fixture as an
// argument instead of capturing objects from it.
struct TargetCase {
    const char* name;
    std::function<Tween(TweenTest&)> make;
    std::function<float(TweenTest&)> read;
    float start;
    float end;
};

class TweenTargets : public TweenTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TweenTargets, MoveFromTheStartValueToTheEndValueOverTheDuration) {
    const TargetCase& c = GetParam();
    int completed = 0;
    // Linear is set explicitly because the midpoint check below needs half the time to mean half
    // the way, which the default ease does not give.
    Tween tween = c.make(*this).SetEase(Ease::Linear).OnComplete([&completed] { ++completed; });
    host.Step(3);
    EXPECT_NEAR(c.read(*this), c.start, kTolerance) << "nothing moves before Play";
    tween.Play();
    EXPECT_NEAR(c.read(*this), c.start, kTolerance) << "the first step comes with the next frame";
    // 15 frames are 0.25 s, half of the 0.5 s duration.
    host.Step(kQuarterSecond);
    EXPECT_NEAR(c.read(*this), (c.start + c.end) / 2.0f, kTolerance);
    EXPECT_TRUE(tween.IsPlaying());
    // This makes 32 frames since Play where 30 would do on paper; the two spare ones keep rounding
    // in the summed frame times from deciding the result.
    host.Step(kQuarterSecond + 2);
    EXPECT_NEAR(c.read(*this), c.end, kTolerance);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(completed, 1);
}

// A case's name becomes the suffix of its test name, so names must be unique and use only letters,
// digits and underscores. At half time the world move should read (20 + 60) / 2 = 40, and the
// anchored move should pass through 0 on its way from 40 to -40.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenTargets,
    ::testing::Values(
        // The parent sits at x 10 with scale 0.5, so anchored x 20 is world x 20.
        TargetCase{"MoveWorld", [](TweenTest& fx) { return Tween::Move(fx.target->transform, Vector3(60.0f, 0.0f, 0.0f), 0.5f); },
                   [](TweenTest& fx) { return fx.target->transform->GetPosition().x; }, 20.0f, 60.0f},
        TargetCase{"MoveAnchored", [](TweenTest& fx) { return Tween::MoveAnchored(fx.target->transform, {20.0f, -40.0f}, 0.5f); },
                   [](TweenTest& fx) { return fx.target->transform->anchoredPosition.y; }, 40.0f, -40.0f},
        TargetCase{"Scale", [](TweenTest& fx) { return Tween::Scale(fx.target->transform, {3.0f, 3.0f}, 0.5f); },
                   [](TweenTest& fx) { return fx.target->transform->localScale.x; }, 1.0f, 3.0f},
        TargetCase{"FadeGroup", [](TweenTest& fx) { return Tween::Fade(fx.group, 0.0f, 0.5f); },
                   [](TweenTest& fx) { return fx.group->alpha; }, 1.0f, 0.0f},
        TargetCase{"FadeGraphic", [](TweenTest& fx) { return Tween::Fade(Ref<Graphic>(fx.image), 0.5f, 0.5f); },
                   [](TweenTest& fx) { return fx.image->color.a; }, 1.0f, 0.5f}),
    [](const ::testing::TestParamInfo<TargetCase>& param) { return std::string(param.param.name); });

TEST_F(TweenTest, FadingAGraphicKeepsItsColour) {
    // The tween is a temporary that is gone after this statement, so a playing tween must not
    // depend on the caller keeping its handle.
    Tween::Fade(Ref<Graphic>(image), 0.0f, 0.1f).Play();
    host.Step(10);
    EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.0f));
}

TEST_F(TweenTest, AWorldMoveKeepsTheOtherAxisAndMovesInWorldUnits) {
    Tween::Move(rect(), Vector3(30.0f, 10.0f, 0.0f), 0.1f).Play();
    host.Step(10);
    EXPECT_NEAR(rect()->GetPosition().x, 30.0f, kTolerance);
    EXPECT_NEAR(rect()->GetPosition().y, 10.0f, kTolerance);
    EXPECT_NEAR(rect()->anchoredPosition.x, 40.0f, kTolerance) << "(30 - 10) / 0.5 in the parent's units";
}

// The expected halves follow from the power curves: InQuad gives 0.5 * 0.5 = 0.25 and OutQuad
// mirrors it to 1 - 0.25 = 0.75, while the cubic pair gives 0.125 and 0.875. The InOut curves meet
// at 0.5.
struct EaseCase {
    Ease ease;
    float half;  // the value at t = 0.5
};

TEST(TweenEase, CurvesKeepTheirEndsAndShapeTheMiddle) {
    const EaseCase cases[] = {{Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
                              {Ease::InOutQuad, 0.5f}, {Ease::InCubic, 0.125f}, {Ease::OutCubic, 0.875f},
                              {Ease::InOutCubic, 0.5f}};
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, kTolerance);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, kTolerance);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, kTolerance);
    }
    // Off-centre points tell the InOut curves from a straight line: 2 * 0.25^2 = 0.125 in the
    // first half, and 1 - 4 * 0.25^3 = 0.9375 in the second half of the cubic one.
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25f), 0.125f, kTolerance);
    EXPECT_NEAR(Evaluate(Ease::InOutCubic, 0.75f), 0.9375f, kTolerance);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.0f), 0.0f, kTolerance);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 1.0f), 1.0f, kTolerance);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.05f) << "it overshoots before it settles";
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Tween::MoveAnchored(rect(), {20.0f, 0.0f}, 0.5f).Play();
    host.Step(kQuarterSecond);
    // Half the time is 0.75 of the way with OutQuad, so y drops from 40 to 10; a linear tween
    // would read 20.
    EXPECT_NEAR(rect()->anchoredPosition.y, 40.0f - 40.0f * 0.75f, kTolerance);
}

TEST_F(TweenTest, ScaledGameTimeDrivesTweens) {
    Time::timeScale = 0.5f;
    Tween::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear).Play();
    // 30 frames at half speed give 0.25 s of game time, which is half of the fade.
    host.Step(kHalfSecond);
    Time::timeScale = 1.0f;
    EXPECT_NEAR(group->alpha, 0.5f, kTolerance);
}

TEST_F(TweenTest, ASequencePlaysAppendedTweensOneAfterAnotherAndCompletesOnce) {
    int completed = 0;
    Sequence sequence = Sequence::Create();
    // The fade takes 0 to 0.3 s and the scale 0.3 to 0.9 s.
    sequence.Append(Tween::Fade(group, 0.0f, 0.3f).SetEase(Ease::Linear))
        .Append(Tween::Scale(rect(), {2.0f, 2.0f}, 0.6f).SetEase(Ease::Linear));
    sequence.OnComplete([&completed] { ++completed; }).Play();

    host.Step(9);  // 0.15 s
    EXPECT_NEAR(group->alpha, 0.5f, kTolerance);
    EXPECT_NEAR(rect()->localScale.x, 1.0f, kTolerance) << "the scale waits for the fade";
    // 36 frames in all, so the scale is 0.3 s into its 0.6 s and half way from 1 to 2.
    host.Step(27);  // 0.6 s
    EXPECT_NEAR(group->alpha, 0.0f, kTolerance);
    EXPECT_NEAR(rect()->localScale.x, 1.5f, kTolerance);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(sequence.IsPlaying());
    // 56 frames are about 0.93 s, just past the end at 0.9 s.
    host.Step(20);
    EXPECT_NEAR(rect()->localScale.x, 2.0f, kTolerance);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(sequence.IsComplete());
    host.Step(20);
    EXPECT_EQ(completed, 1);
}

// Frame sizes that cross the timeline's marks one by one, or all in one frame.
class SequenceTimeline : public TweenTest, public ::testing::WithParamInterface<float> {};

TEST_P(SequenceTimeline, JoinIntervalsAndCallbacksKeepTheirOrderWhateverTheFrameSize) {
    Sequence sequence = Sequence::Create();
    // Join starts the fade together with the move, so the timeline is: fade ends at 0.2 s, move at
    // 0.4 s, the interval runs to 0.7 s, then the callback, and the scale ends at 0.9 s. The fade
    // is therefore reported before the move although it was added after it.
    sequence.Append(Tween::MoveAnchored(rect(), {100.0f, 40.0f}, 0.4f).OnComplete(Note("move")))
        .Join(Tween::Fade(group, 0.0f, 0.2f).OnComplete(Note("fade")))
        .AppendInterval(0.3f)
        .AppendCallback(Note("call"))
        .Append(Tween::Scale(rect(), {2.0f, 2.0f}, 0.2f).OnComplete(Note("scale")));
    sequence.OnComplete(Note("sequence")).Play();

    const float dt = GetParam();
    // The extra frame makes up for the truncated division. A step of 0.25 s gives 4 + 1 frames, or
    // 1.25 s, and a step of 5 s gives 0 + 1, a single frame that has to fire all the callbacks in
    // timeline order.
    host.Step(static_cast<int>(1.2f / dt) + 1, dt);
    EXPECT_EQ(trace, (std::vector<std::string>{"fade", "move", "call", "scale", "sequence"}));
    EXPECT_NEAR(rect()->anchoredPosition.x, 100.0f, kTolerance);
    EXPECT_NEAR(group->alpha, 0.0f, kTolerance);
    EXPECT_NEAR(rect()->localScale.x, 2.0f, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Tween, SequenceTimeline, ::testing::Values(1.0f / 60.0f, 0.25f, 5.0f));

TEST_F(TweenTest, JoinedTweensRunTogetherAndIntervalsWait) {
    Sequence sequence = Sequence::Create();
    sequence.Append(Tween::MoveAnchored(rect(), {100.0f, 40.0f}, 0.4f).SetEase(Ease::Linear))
        .Join(Tween::Fade(group, 0.0f, 0.2f).SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .AppendCallback(Note("call"));
    sequence.Play();
    host.Step(6);  // 0.1 s
    // A quarter of the move is done, 20 + 80 * 0.25 = 40, while the shorter fade is already half
    // way.
    EXPECT_NEAR(rect()->anchoredPosition.x, 40.0f, kTolerance);
    EXPECT_NEAR(group->alpha, 0.5f, kTolerance);
    host.Step(30);  // 0.6 s: the move is over, the interval runs
    EXPECT_TRUE(trace.empty());
    host.Step(7);  // past 0.7 s
    EXPECT_EQ(trace, std::vector<std::string>{"call"});
}

TEST_F(TweenTest, EachPlacedTweenReadsItsStartValueWhenTheSequenceReachesIt) {
    Sequence sequence = Sequence::Create();
    // The image's alpha is 1 when the fade is placed, the same as the fade's end value. A start
    // value read at that moment would leave nothing to animate; one read at 0.2 s finds 0.5, and
    // half way to 1 is 0.75.
    sequence.Append(Tween::MoveAnchored(rect(), {0.0f, 0.0f}, 0.2f))
        .Append(Tween::Fade(Ref<Graphic>(image), 1.0f, 0.2f).SetEase(Ease::Linear));
    sequence.Play();
    host.Step(6);
    image->color.a = 0.5f;  // changed before the fade starts
    host.Step(12);          // 0.3 s: half way through the fade
    EXPECT_NEAR(image->color.a, 0.75f, kTolerance);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutTheCallback) {
    int completed = 0;
    Tween tween = Tween::Fade(group, 0.0f, 0.5f).OnComplete([&completed] { ++completed; }).Play();
    host.Step(10);
    tween.Kill();
    const float stopped = group->alpha;
    host.Step(60);
    EXPECT_FLOAT_EQ(group->alpha, stopped);
    // Above zero means that the kill, after about 0.17 s of 0.5 s, caught the fade part way and
    // did not jump to its end.
    EXPECT_GT(stopped, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_EQ(completed, 0);
    tween.Play();
    host.Step(60);
    EXPECT_FLOAT_EQ(group->alpha, stopped) << "a tween plays once";
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
    Sequence sequence = Sequence::Create();
    // Kill is called while the sequence is running its own callback. The lambda refers to the
    // local variable, which must stay alive while the sequence plays. The 30 frames below would
    // cover the whole 0.2 s timeline, so an untouched alpha shows that the last fade never began.
    sequence.AppendInterval(0.1f).AppendCallback([&sequence] { sequence.Kill(); }).Append(Tween::Fade(group, 0.0f, 0.1f));
    sequence.OnComplete(Note("sequence")).Play();
    host.Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, ADestroyedTargetEndsTheTweenQuietly) {
    // This group sits on an object of its own, so it survives the Destroy below and can show
    // whether the second half of the sequence still ran.
    GameObject* other = GameObject::Create("Other");
    auto* otherGroup = other->AddComponent<CanvasGroup>();
    Tween alone = Tween::Fade(group, 0.0f, 0.5f).OnComplete(Note("alone")).Play();
    Sequence sequence = Sequence::Create();
    sequence.Append(Tween::Scale(rect(), {2.0f, 2.0f}, 0.5f)).Append(Tween::Fade(otherGroup, 0.0f, 0.1f));
    sequence.OnComplete(Note("sequence")).Play();
    host.Step(5);
    Destroy(target);
    host.Step(60);
    EXPECT_FALSE(alone.IsPlaying());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(trace.empty());
    EXPECT_FLOAT_EQ(otherGroup->alpha, 1.0f) << "the rest of the sequence does not run";
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(TweenTest, APlayedOrPlacedTweenCannotBePlacedAgain) {
    Tween played = Tween::Fade(group, 0.0f, 0.1f).Play();
    Tween placed = Tween::Scale(rect(), {2.0f, 2.0f}, 0.1f);
    Sequence first = Sequence::Create();
    first.Append(placed);
    Sequence second = Sequence::Create();
    // Three refusals, one error each: a tween already played, one already placed in another
    // sequence, and a default-constructed one with nothing to animate.
    second.Append(played).Append(placed).Append(Tween());
    EXPECT_EQ(host.Errors().size(), 3u);
    // Playing a placed tween directly has no effect and logs nothing either, as the error count
    // goes from 3 to 4 only with the late Append below.
    placed.Play();
    host.Step(10);
    EXPECT_FLOAT_EQ(rect()->localScale.x, 1.0f) << "a placed tween is driven by its sequence only";
    first.Play();
    first.Append(Tween::Fade(group, 1.0f, 0.1f));
    EXPECT_EQ(host.Errors().size(), 4u) << "a played sequence takes no more tweens";
}

TEST(TweenLifetime, TweensEndWithTheEngine) {
    // Declared outside the host's block so that the handle outlives the engine. IsPlaying and Kill
    // must still work on it then, without relying on anything the host owned.
    Tween tween;
    {
        testing_support::TestHost host;
        GameObject* object = GameObject::Create("Object");
        tween = Tween::Scale(object->transform, {2.0f, 2.0f}, 1.0f).Play();
        host.Step(2);
        EXPECT_TRUE(tween.IsPlaying());
    }
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();
}

}  // namespace
