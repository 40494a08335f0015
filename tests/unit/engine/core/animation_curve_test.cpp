/*
 * Checks curve evaluation against values worked out by hand: curves with no key or one, the two
 * factories, the pull of tangents on a cubic Hermite segment, and the order of keys. A key's four
 * numbers are time, value, slope in and slope out.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"

using engine::AnimationCurve;

namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, const char* label) {
    for (const Sample& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << label << " at " << s.time;
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreConstant) {
    AnimationCurve curve;
    EXPECT_TRUE(curve.Empty());
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    // The slopes of 3 must have no effect: with no second key there is no segment, and the value
    // holds on both sides.
    curve.AddKey({2.0f, 7.0f, 3.0f, 3.0f});
    EXPECT_FALSE(curve.Empty());
    ExpectSamples(curve, {{-1.0f, 7.0f}, {2.0f, 7.0f}, {9.0f, 7.0f}}, "single key");
}

TEST(AnimationCurveTest, FactoriesRunBetweenTheirEndsAndHoldOutside) {
    ExpectSamples(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f),
                  {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {0.9f, 0.9f}, {1.0f, 1.0f}, {3.0f, 1.0f}},
                  "Linear(0,0,1,1)");
    // Falls by 5 per unit of time, so 2.5 is 1.5 past the start and gives 10 - 7.5.
    ExpectSamples(AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 0.0f), {{0.0f, 10.0f}, {2.0f, 5.0f}, {2.5f, 2.5f}, {4.0f, 0.0f}},
                  "Linear(1,10,3,0)");
    // Flat tangents give the smooth step 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f),
                  {{-1.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {2.0f, 1.0f}}, "EaseInOut(0,0,1,1)");
    // Time 0.5 is a quarter of the way: 2 + 2 * 0.15625 = 2.3125.
    ExpectSamples(AnimationCurve::EaseInOut(0.0f, 2.0f, 2.0f, 4.0f), {{0.5f, 2.3125f}, {1.0f, 3.0f}}, "EaseInOut(0,2,2,4)");
}

TEST(AnimationCurveTest, TangentsShapeTheSegment) {
    // A steep start rises above the straight line; a key reached while falling is overshot.
    const AnimationCurve steep({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 1.0f, 4.0f, 0.0f}});
    // 0.140625 * 4 + 0.15625 - 0.046875 * 4 = 0.53125.
    EXPECT_NEAR(steep.Evaluate(0.25f), 0.53125f, 1e-5f);  // h10·4 + h01·1 + h11·4
    const AnimationCurve overshoot({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, -3.0f, 0.0f}});
    // 0.972 from the end value plus -0.081 * -3 = 0.243 from the slope in.
    EXPECT_NEAR(overshoot.Evaluate(0.9f), 1.215f, 1e-5f);
    const AnimationCurve dip({{0.0f, 0.0f, 0.0f, -3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_LT(dip.Evaluate(0.1f), 0.0f);
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrderAndReplacedAtEqualTimes) {
    AnimationCurve curve;
    curve.AddKey({1.0f, 10.0f, 10.0f, 10.0f});
    curve.AddKey({0.0f, 0.0f, 10.0f, 10.0f});
    // This key must vanish when the next one arrives at the same time. Slopes of 10 match the line
    // through the remaining keys, so the samples are straight; a slope kept from here could bend
    // them.
    curve.AddKey({0.5f, 99.0f});
    curve.AddKey({0.5f, 5.0f, 10.0f, 10.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 5.0f);
    EXPECT_EQ(curve.Keys()[2].time, 1.0f);
    ExpectSamples(curve, {{0.25f, 2.5f}, {0.5f, 5.0f}, {0.75f, 7.5f}}, "three linear keys");
}

}  // namespace
