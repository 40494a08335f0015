/*
 * Turns the screen's safe area into offsets of the UI rectangle. Measure takes the raw pixel
 * insets, ClassifyScreen adds the amounts configured for the screen's shape, and UpdateUI converts
 * the result to layout units and sets it. Measuring happens at Awake and on each screen change,
 * while the offsets are set again every frame from the stored results.
 */
#include "game/services/SafeAreaAdjuster.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

namespace {

// The shortest text that reads back as the same number: 196 for 196.0.
std::string Number(float value) {
    return engine::FloatText::Shortest(value);
}

}  // namespace

void SafeAreaAdjuster::Awake() {
    rectT = transform;
    Measure();
    engine::Screen::Changed().Add(this, &SafeAreaAdjuster::OnScreenChanged);
}

void SafeAreaAdjuster::OnDestroy() { engine::Screen::Changed().Remove(this, &SafeAreaAdjuster::OnScreenChanged); }

void SafeAreaAdjuster::OnScreenChanged() {
    // Must run before Measure overwrites measuredHeight_. With ratio 2 at height 1920, a change to
    // 960 gives 1, so the same layout units still span the height.
    if (measuredHeight_ > 0) ratio *= static_cast<float>(engine::Screen::height) / static_cast<float>(measuredHeight_);
    Measure();
}

void SafeAreaAdjuster::Measure() {
    measuredHeight_ = engine::Screen::height;
    const int screenWidth = engine::Screen::width, screenHeight = engine::Screen::height;
    // Each end of the long side keeps its own inset: the upper offset's edge (the top in portrait,
    // the right in landscape) and the lower one's (the bottom, the left). The safe area's y counts
    // from the bottom.
    const engine::Rect& safe = engine::Screen::safeArea;
    const bool landscape = screenWidth > screenHeight;
    const int safeStart = static_cast<int>(landscape ? safe.x : safe.y);
    const int safeExtent = static_cast<int>(landscape ? safe.width : safe.height);
    const int longSide = landscape ? screenWidth : screenHeight;
    // For a 1080 by 2400 screen with a safe area of y 60 and height 2240, this gives 2400 - 60 -
    // 2240 = 100 at the top and 60 at the bottom.
    widthScreenSafe = static_cast<float>(std::max(longSide - safeStart - safeExtent, 0));
    heightScreenSafe = static_cast<float>(std::max(safeStart, 0));
    ClassifyScreen();
    engine::Log::Info("Width : " + std::to_string(screenWidth) + " - Height: " + std::to_string(screenHeight));
    engine::Log::Info("Safe Area Width : " + Number(engine::Screen::safeArea.width) + " - Height: " + Number(engine::Screen::safeArea.height));
    engine::Log::Info("Width Screen Safe : " + Number(widthScreenSafe) + ",Height Screen Safe : " + Number(heightScreenSafe) + "   ");
    // Has to follow ClassifyScreen, which sets bannerHeight for the screen class. A later change
    // of adjustForBannerAd therefore shows only after the next measurement.
    if (!adjustForBannerAd) bannerHeight = 0.0f;
    // At once, so that the first frame drawn and a touch on it find the content in place.
    UpdateUI();
}

void SafeAreaAdjuster::ClassifyScreen() {
    const float longSide = static_cast<float>(std::max(engine::Screen::width, engine::Screen::height));
    const float shortSide = static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
    const float r = shortSide > 0.0f ? longSide / shortSide : 0.0f;
    // Starts from the measured insets and the origin offsets each time, so repeated measurements
    // do not add up.
    auto use = [this](float banner, float addWidth, float addHeight, engine::Vector2 addMax, engine::Vector2 addMin) {
        bannerHeight = banner;
        widthSafe = widthScreenSafe + addWidth;
        heightSafe = heightScreenSafe + addHeight;
        offSetMax = originOffSetMax + addMax;
        offSetMin = originOffSetMin + addMin;
    };
    // The order matters: the tolerance around 2 is tested before the larger ratios, so 2.003
    // counts as exactly 2. With ratioTablet at 1.5, 4:3 is a tablet, 16:9 falls to the last branch
    // and 2400 by 1080 (2.22) is above 2.
    if (r <= ratioTablet) {
        use(bannerHeightTable, addWidthScreenRatioTablet, addHeightcreenRatioTablet, addOffSetMaxTablet, addOffSetMinTablet);
    } else if (std::abs(r - 2.0f) <= kRatioTwoTolerance) {
        use(bannerHeightLarge2, addWidthScreenRatioEqual2, addHeightcreenRatioEqual2, addOffSetMaxEqual2, addOffSetMinEqual2);
    } else if (r > 2.0f) {
        use(bannerHeightLarge2, addWidthScreenRatioLarge2, addHeightcreenRatioLarge2, addOffSetMaxLarge2, addOffSetMinLarge2);
    } else {
        use(bannerHeightMobile, addWidthScreenNormal * r, addHeightScreenNormal * r, {}, {});
    }
    for (const engine::Rect& cutout : cutouts) {
        const float side = std::min(cutout.width, cutout.height);
        widthSafe += side;
        heightSafe += side;
    }
}

void SafeAreaAdjuster::UpdateUI() {
    if (ratio <= 0.0f || rectT == nullptr) return;
    if (engine::Screen::width <= engine::Screen::height) {
        rectT->SetOffsetMax({offSetMax.x, -widthSafe / ratio});
        // The inset is in pixels and is divided by ratio, while bannerHeight is already in layout
        // units: 60 pixels at ratio 2 with a banner of 100 give 130.
        rectT->SetOffsetMin({offSetMin.x, heightSafe / ratio + bannerHeight});
    } else {
        rectT->SetOffsetMax({-widthSafe / ratio, offSetMax.y});
        // The long side is horizontal here, so the insets move to x, but the banner still takes
        // its room from the bottom.
        rectT->SetOffsetMin({heightSafe / ratio, offSetMin.y + bannerHeight});
    }
}
