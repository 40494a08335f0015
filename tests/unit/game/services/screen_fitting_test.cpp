// The screen-fitting components on screens of every class, and the system version.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/services/AndroidNativeUtils.h"
#include "game/services/SafeAreaAdjuster.h"
#include "game/services/ScreenResolutionFitter.h"
#include "support/TestHost.h"

namespace {

// A device with this screen and safe area, nothing else.
engine::EngineConfig Device(int width, int height, engine::Rect safeArea = {}, int apiLevel = 0) {
    engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
    // Nothing is drawn; the tests read transforms, fields and the log.
    config.render = false;
    // A safe area of zero width means that none was given, and the whole screen is taken, which
    // leaves no insets.
    if (safeArea.width == 0.0f) safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    config.device = engine::DeviceProfile{"test", width, height, safeArea, {}, 0.0f, apiLevel};
    return config;
}

// A canvas-wide rectangle, inactive until its component is set up.
template <class T>
T* Make() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = engine::GameObject::Create("Fitted", canvas);
    object->transform->Stretch();
    // Kept inactive so that a test can set the fields first; the component then reads them when
    // the test activates the object. Setting them after that would be too late for whatever is
    // worked out on activation.
    object->SetActive(false);
    return object->AddComponent<T>();
}

// ---- ScreenResolutionFitter ---------------------------------------------------------------

struct FitCase {
    const char* name;
    int width, height;
    bool considerBigRatio, onlyToBigRatio;
    // The scale expected on both axes.
    float scale;
};

class ScreenResolutionFitterTest : public ::testing::TestWithParam<FitCase> {};

// The scale is the screen's width over height divided by that of the reference. For 1080 x 2340
// against 1080 x 1920 this is 0.4615 / 0.5625 = 0.8205, and for 1536 x 2048 it is 0.75 / 0.5625 =
// 1.3333. The flags decide whether the result is used or the scale stays at 1.
TEST_P(ScreenResolutionFitterTest, ScalesByTheRatioOfRatiosOnlyWhereAsked) {
    const FitCase& c = GetParam();
    testing_support::TestHost host(Device(c.width, c.height));
    ScreenResolutionFitter* fitter = Make<ScreenResolutionFitter>();
    fitter->referenceResoluton = {1080.0f, 1920.0f};
    fitter->_considerBigRatio = c.considerBigRatio;
    fitter->_onlyToBigRatio = c.onlyToBigRatio;
    fitter->gameObject->SetActive(true);
    EXPECT_FLOAT_EQ(fitter->transform->localScale.x, c.scale);
    EXPECT_FLOAT_EQ(fitter->transform->localScale.y, c.scale);
    EXPECT_FLOAT_EQ(fitter->ReferenceRatio(), 1080.0f / 1920.0f);
    EXPECT_FLOAT_EQ(fitter->CurrentRatio(), static_cast<float>(c.width) / static_cast<float>(c.height));
}

// With neither flag a taller screen shrinks and a wider one keeps 1. onlyToBigRatio turns this
// round: the taller keeps 1 and the wider grows. considerBigRatio lets a wider screen grow too.
// The reference screen has a ratio of 1 and comes out the same either way.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenResolutionFitterTest,
    ::testing::Values(FitCase{"ReferenceKeepsScale1", 1080, 1920, false, false, 1.0f},
                      FitCase{"ReferenceWithConsiderBigRatio", 1080, 1920, true, false, 1.0f},
                      FitCase{"TallerShrinks", 1080, 2340, false, false, (1080.0f / 2340.0f) / (1080.0f / 1920.0f)},
                      FitCase{"TallerKeptWhenOnlyWider", 1080, 2340, false, true, 1.0f},
                      FitCase{"WiderKept", 1536, 2048, false, false, 1.0f},
                      FitCase{"WiderGrowsWhenOnlyWider", 1536, 2048, false, true, 0.75f / (1080.0f / 1920.0f)},
                      FitCase{"WiderGrowsWhenConsiderBigRatio", 1536, 2048, true, false, 0.75f / (1080.0f / 1920.0f)}),
    [](const ::testing::TestParamInfo<FitCase>& c) { return std::string(c.param.name); });

TEST(ScreenResolutionFitter, MovesDownOnATallScreenByTheUnsafeTopAtMostTheLimit) {
    // 2340 - 2140 = 200 pixels unsafe; at the fitted scale that is 200 / 0.8205 = 243.75 units.
    testing_support::TestHost host(Device(1080, 2340, {0.0f, 0.0f, 1080.0f, 2140.0f}));
    // One limit below the needed 243.75 units and one above: the first gives -100, the second
    // -243.75. Moving down is a negative y.
    for (const float limit : {100.0f, 1000.0f}) {
        ScreenResolutionFitter* fitter = Make<ScreenResolutionFitter>();
        fitter->referenceResoluton = {1080.0f, 1920.0f};
        fitter->_moveDownToSafeZone = true;
        fitter->_maxTopSafeZoneOffset = limit;
        fitter->gameObject->SetActive(true);
        EXPECT_FLOAT_EQ(fitter->transform->anchoredPosition.y, -std::min(limit, 200.0f / fitter->BaseScale())) << limit;
    }
}

// A height of zero cannot serve as a divisor, so the fitter has to leave scale and position alone.
// All the options in use are switched on, and two frames run, so that both the set-up on
// activation and the check on each update meet the zero.
TEST(ScreenResolutionFitter, AZeroReferenceHeightChangesNothing) {
    testing_support::TestHost host(Device(1080, 2340, {0.0f, 0.0f, 1080.0f, 2140.0f}));
    ScreenResolutionFitter* fitter = Make<ScreenResolutionFitter>();
    fitter->referenceResoluton = {1080.0f, 0.0f};
    fitter->_considerBigRatio = true;
    fitter->_moveDownToSafeZone = true;
    fitter->_maxTopSafeZoneOffset = 1000.0f;
    fitter->_checkOnUpdate = true;
    fitter->gameObject->SetActive(true);
    host.Step(2);
    EXPECT_EQ(fitter->transform->localScale, (engine::Vector2{1.0f, 1.0f}));
    EXPECT_EQ(fitter->transform->anchoredPosition, (engine::Vector2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(fitter->BaseScale(), 1.0f);
}

// ---- SafeAreaAdjuster ---------------------------------------------------------------------

// An adjuster with a distinct value per class, so that the class taken shows in what it uses.
SafeAreaAdjuster* MakeAdjuster() {
    SafeAreaAdjuster* a = Make<SafeAreaAdjuster>();
    a->adjustForBannerAd = true;
    a->bannerHeightMobile = 10.0f;
    a->bannerHeightLarge2 = 20.0f;
    a->bannerHeightTable = 30.0f;
    // The insets are divided by this to give the rectangle's offsets, so 1 carries them over
    // unchanged.
    a->ratio = 1.0f;
    a->originOffSetMax = {-1.0f, -2.0f};
    a->originOffSetMin = {3.0f, 4.0f};
    // The normal class multiplies these two by the screen's long side over its short side; the
    // other classes use their adds as they stand.
    a->addWidthScreenNormal = 1.0f;
    a->addHeightScreenNormal = 2.0f;
    a->addWidthScreenRatioLarge2 = 100.0f;
    a->addHeightcreenRatioLarge2 = 200.0f;
    // Added to the origin offsets rather than replacing them: -1 and -10 give -11 on x, and 3 and
    // 10 give 13.
    a->addOffSetMaxLarge2 = {-10.0f, 0.0f};
    a->addOffSetMinLarge2 = {10.0f, 0.0f};
    a->addWidthScreenRatioEqual2 = 300.0f;
    a->addHeightcreenRatioEqual2 = 400.0f;
    a->addOffSetMaxEqual2 = {-20.0f, 0.0f};
    a->addOffSetMinEqual2 = {20.0f, 0.0f};
    a->addWidthScreenRatioTablet = 500.0f;
    a->addHeightcreenRatioTablet = 600.0f;
    a->addOffSetMaxTablet = {-30.0f, 0.0f};
    a->addOffSetMinTablet = {30.0f, 0.0f};
    return a;
}

// One screen and what its class should yield. As the safe area is the whole screen, widthSafe and
// heightSafe consist of the class's adds alone.
struct ClassCase {
    const char* name;
    int width, height;
    float banner;
    float widthSafe, heightSafe;  // with a whole safe area
    engine::Vector2 offSetMax, offSetMin;
};

class SafeAreaAdjusterClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(SafeAreaAdjusterClassTest, TakesItsScreenClass) {
    const ClassCase& c = GetParam();
    testing_support::TestHost host(Device(c.width, c.height));
    SafeAreaAdjuster* a = MakeAdjuster();
    // The class is chosen on activation: the values are read with no frame in between.
    a->gameObject->SetActive(true);
    EXPECT_FLOAT_EQ(a->bannerHeight, c.banner);
    EXPECT_FLOAT_EQ(a->widthSafe, c.widthSafe);
    EXPECT_FLOAT_EQ(a->heightSafe, c.heightSafe);
    EXPECT_EQ(a->offSetMax, c.offSetMax);
    EXPECT_EQ(a->offSetMin, c.offSetMin);
}

// The class follows the long side over the short side, whichever way the screen is held, so 1536 x
// 2048 and 2048 x 1536 are both tablets at 1.333. 1920 / 1080 = 1.778 is normal and 2340 / 1080 =
// 2.167 is long. Exactly 2 has a small tolerance on both sides, because whole pixels seldom give a
// ratio of exactly 2.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaAdjusterClassTest,
    ::testing::Values(
        // 9:16: the normal adds times r.
        ClassCase{"Normal", 1080, 1920, 10.0f, 1920.0f / 1080.0f, 2.0f * 1920.0f / 1080.0f, {-1.0f, -2.0f}, {3.0f, 4.0f}},
        // 9:18, exactly 2, with the long screens' banner.
        ClassCase{"Exactly2", 1080, 2160, 20.0f, 300.0f, 400.0f, {-21.0f, -2.0f}, {23.0f, 4.0f}},
        // A pixel off 2 either way: 1.99931 and 2.00069.
        ClassCase{"Exactly2JustUnder", 1441, 2881, 20.0f, 300.0f, 400.0f, {-21.0f, -2.0f}, {23.0f, 4.0f}},
        ClassCase{"Exactly2JustOver", 1439, 2879, 20.0f, 300.0f, 400.0f, {-21.0f, -2.0f}, {23.0f, 4.0f}},
        ClassCase{"Long", 1080, 2340, 20.0f, 100.0f, 200.0f, {-11.0f, -2.0f}, {13.0f, 4.0f}},
        ClassCase{"Tablet", 1536, 2048, 30.0f, 500.0f, 600.0f, {-31.0f, -2.0f}, {33.0f, 4.0f}},
        ClassCase{"LandscapeTablet", 2048, 1536, 30.0f, 500.0f, 600.0f, {-31.0f, -2.0f}, {33.0f, 4.0f}}),
    [](const ::testing::TestParamInfo<ClassCase>& c) { return std::string(c.param.name); });

TEST(SafeAreaAdjuster, LogsTheScreenTheSafeAreaAndTheInsets) {
    testing_support::TestHost host(Device(1080, 2340, {0.0f, 66.0f, 1080.0f, 2142.0f}));
    MakeAdjuster()->gameObject->SetActive(true);
    // The safe area starts 66 pixels above the bottom and is 2142 high, so the top inset is 2340 -
    // 66 - 2142 = 132. The log calls the upper inset width and the lower one height.
    const std::vector<std::string> expected{"Width : 1080 - Height: 2340", "Safe Area Width : 1080 - Height: 2142",
                                            "Width Screen Safe : 132,Height Screen Safe : 66   "};
    for (const std::string& line : expected) EXPECT_TRUE(host.Logged(line)) << line;
}

TEST(SafeAreaAdjuster, WithoutTheBannerOptionLeavesNoBannerRoom) {
    testing_support::TestHost host(Device(1080, 2340));
    SafeAreaAdjuster* a = MakeAdjuster();
    a->adjustForBannerAd = false;
    a->gameObject->SetActive(true);
    host.Step();
    EXPECT_FLOAT_EQ(a->bannerHeight, 0.0f);
    // With a ratio of 1 the lower offset is heightSafe alone, here 200; the long screens' banner
    // would have made it 220.
    EXPECT_FLOAT_EQ(a->transform->GetOffsetMin().y, a->heightSafe);
}

// A screen with unsafe edges, the insets expected from it and the offsets that follow from them.
struct InsetCase {
    const char* name;
    int width, height;
    engine::Rect safeArea;
    // The insets at the upper offset's edge (top, or right in landscape) and the lower one's.
    float upperInset, lowerInset;
    // The rectangle's offsets after a frame (ratio 2, no adds, no banner).
    engine::Vector2 offsetMax, offsetMin;
};

class SafeAreaAdjusterInsetTest : public ::testing::TestWithParam<InsetCase> {};

// Uses Make() and not MakeAdjuster(), so the component keeps its default fields and the insets are
// the only thing that moves the rectangle.
TEST_P(SafeAreaAdjusterInsetTest, EachEndOfTheLongSideClearsItsOwnInset) {
    const InsetCase& c = GetParam();
    testing_support::TestHost host(Device(c.width, c.height, c.safeArea));
    SafeAreaAdjuster* a = Make<SafeAreaAdjuster>();
    a->gameObject->SetActive(true);
    host.Step();
    EXPECT_FLOAT_EQ(a->widthScreenSafe, c.upperInset);
    EXPECT_FLOAT_EQ(a->heightScreenSafe, c.lowerInset);
    EXPECT_EQ(a->transform->GetOffsetMax(), c.offsetMax);
    EXPECT_EQ(a->transform->GetOffsetMin(), c.offsetMin);
}

// Each inset comes from its own end of the long side. On the landscape phone the left one is 132
// and the right one 2340 - 132 - 2142 = 66; halved, they give 66 on the lower offset and -33 on
// the upper. In portrait the offsets act on y, in landscape on x. Which side is long is decided by
// the screen, not by the safe area.
INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaAdjusterInsetTest,
    ::testing::Values(
        // A notch's status bar at the top, a gesture bar at the bottom: neither edge clears the other's.
        InsetCase{"TallPhone", 1080, 2340, {0.0f, 66.0f, 1080.0f, 2142.0f}, 132.0f, 66.0f, {0.0f, -66.0f}, {0.0f, 33.0f}},
        InsetCase{"LandscapePhone", 2340, 1080, {132.0f, 0.0f, 2142.0f, 1080.0f}, 66.0f, 132.0f, {-33.0f, 0.0f}, {66.0f, 0.0f}},
        // Near-square: the safe area's long side is its width, which must not be taken from
        // the screen's height.
        InsetCase{"NearSquarePortrait", 1000, 1100, {0.0f, 100.0f, 1000.0f, 900.0f}, 100.0f, 100.0f, {0.0f, -50.0f}, {0.0f, 50.0f}},
        InsetCase{"NearSquareLandscape", 1100, 1000, {100.0f, 0.0f, 900.0f, 1000.0f}, 100.0f, 100.0f, {-50.0f, 0.0f}, {50.0f, 0.0f}},
        // Side insets of a portrait screen are not the long side's.
        InsetCase{"SideInsetsOnly", 1080, 2340, {40.0f, 0.0f, 1000.0f, 2340.0f}, 0.0f, 0.0f, {0.0f, 0.0f}, {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<InsetCase>& c) { return std::string(c.param.name); });

TEST(SafeAreaAdjuster, EachCutoutAddsItsShortSideToBothInsets) {
    testing_support::TestHost host(Device(1080, 1920));
    SafeAreaAdjuster* a = Make<SafeAreaAdjuster>();
    a->addWidthScreenNormal = a->addHeightScreenNormal = 0.0f;
    // The short sides are 96 and 50, together 146. Where a cutout lies makes no difference: the
    // second one sits in the bottom corner and still counts towards both insets.
    a->cutouts = {{380.0f, 1824.0f, 320.0f, 96.0f}, {0.0f, 0.0f, 50.0f, 60.0f}};
    a->gameObject->SetActive(true);
    EXPECT_FLOAT_EQ(a->widthSafe, 146.0f);
    EXPECT_FLOAT_EQ(a->heightSafe, 146.0f);
}

TEST(SafeAreaAdjuster, WithRatio0TheRectangleIsNeverAdjusted) {
    testing_support::TestHost host(Device(1080, 2340, {0.0f, 66.0f, 1080.0f, 2142.0f}));
    SafeAreaAdjuster* a = MakeAdjuster();
    // The ratio is a divisor, so 0 turns the adjustment off. Activation, three frames and a direct
    // UpdateUI() all leave the stretched rectangle's offsets at zero.
    a->ratio = 0.0f;
    a->gameObject->SetActive(true);
    host.Step(3);
    a->UpdateUI();
    EXPECT_EQ(a->transform->GetOffsetMax(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(a->transform->GetOffsetMin(), (engine::Vector2{0.0f, 0.0f}));
}

TEST(SafeAreaAdjuster, AdjustsTheRectangleAsSoonAsItBecomesActive) {
    // Not a frame later: the first frame drawn, and a touch on it, see the content in place.
    testing_support::TestHost host(Device(1080, 2340, {0.0f, 66.0f, 1080.0f, 2142.0f}));
    SafeAreaAdjuster* a = Make<SafeAreaAdjuster>();
    a->gameObject->SetActive(true);
    // Halved insets, 132 / 2 and 66 / 2: the same figures the TallPhone case reaches after a
    // frame.
    EXPECT_EQ(a->transform->GetOffsetMax(), (engine::Vector2{0.0f, -66.0f}));
    EXPECT_EQ(a->transform->GetOffsetMin(), (engine::Vector2{0.0f, 33.0f}));
}

TEST(SafeAreaAdjuster, FollowsItsInsetsEveryFrame) {
    testing_support::TestHost host(Device(1080, 2340, {0.0f, 66.0f, 1080.0f, 2142.0f}));
    SafeAreaAdjuster* a = MakeAdjuster();
    a->ratio = 2.0f;
    a->gameObject->SetActive(true);
    host.Step();
    // The upper offset is the inset plus the class's add, divided by the ratio: (132 + 100) / 2 =
    // 116, negative because it moves inward. The lower one is (66 + 200) / 2 = 133 plus the banner
    // of 20, which is not divided, so 153. The x values come from the class's offsets.
    EXPECT_EQ(a->transform->GetOffsetMax(), (engine::Vector2{-11.0f, -(132.0f + 100.0f) / 2.0f}));
    EXPECT_EQ(a->transform->GetOffsetMin(), (engine::Vector2{13.0f, (66.0f + 200.0f) / 2.0f + 20.0f}));
    // Overwrites the worked-out inset. The next frame uses it as it stands, so a frame applies the
    // stored values again without measuring the screen anew.
    a->widthSafe = 0.0f;
    host.Step();
    EXPECT_FLOAT_EQ(a->transform->GetOffsetMax().y, 0.0f);
}

// ---- AndroidNativeUtils -------------------------------------------------------------------

TEST(AndroidNativeUtils, GivesAndLogsTheSystemsVersion) {
    // Level 0 is what a device gets here when no level is given, and it is reported and logged
    // like any other. Each level has its own host, since the level is part of the device the host
    // is built with.
    for (const int level : {0, 33}) {
        testing_support::TestHost host(Device(1080, 1920, {}, level));
        EXPECT_EQ(Utility::AndroidNativeUtils::GetAndroidOSVersion(), level);
        EXPECT_TRUE(host.Logged("Android OS Version: " + std::to_string(level)));
    }
}

}  // namespace
