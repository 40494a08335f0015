#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "game/framework/MonoHandler.h"

namespace engine {
class RectTransform;
}

// Shrinks the UI rectangle it sits on so that it clears the screen's unsafe border (notch,
// rounded corners, system bars), its cutouts and, when asked, the bottom banner advert. The
// unsafe insets are measured at the two ends of the screen's long side, each edge its own: top
// and bottom in portrait, right and left in landscape.
class SafeAreaAdjuster : public MonoHandler {
public:
    // Screens whose long side over short side is within this of 2 are of the exactly-2 class.
    static constexpr float kRatioTwoTolerance = 0.005f;

    engine::RectTransform* rectT = nullptr;
    // The unsafe insets, pixels: at the upper offset's edge (top in portrait, right in landscape)
    // and at the lower one's (bottom, left).
    float widthScreenSafe = 0.0f;
    float heightScreenSafe = 0.0f;
    bool adjustForBannerAd = false;
    float bannerHeightMobile = 100.0f;
    float bannerHeightLarge2 = 100.0f;
    float bannerHeightTable = 100.0f;
    // Pixels per unit of the rectangle's offsets; 0 or less: never adjusted.
    float ratio = 2.0f;
    float widthTestSafe = 0.0f;
    float heightTestSafe = 0.0f;
    engine::Vector2 originOffSetMax;
    engine::Vector2 originOffSetMin;
    float addWidthScreenNormal = 0.0f;
    float addHeightScreenNormal = 0.0f;
    float addWidthScreenRatioLarge2 = 0.0f;
    float addHeightcreenRatioLarge2 = 0.0f;
    engine::Vector2 addOffSetMaxLarge2;
    engine::Vector2 addOffSetMinLarge2;
    float addWidthScreenRatioEqual2 = 0.0f;
    float addHeightcreenRatioEqual2 = 0.0f;
    engine::Vector2 addOffSetMaxEqual2;
    engine::Vector2 addOffSetMinEqual2;
    float addWidthScreenRatioTablet = 0.0f;
    float addHeightcreenRatioTablet = 0.0f;
    engine::Vector2 addOffSetMaxTablet;
    engine::Vector2 addOffSetMinTablet;
    float widthSafe = 0.0f;  // the insets in use
    float heightSafe = 0.0f;
    int resolution = -1;
    float bannerHeight = 0.0f;
    float ratioTablet = 1.5f;
    engine::Vector2 offSetMax;  // the offsets in use
    engine::Vector2 offSetMin;
    float originWidthRatioLarge2 = 0.0f;
    float originHeightRatioLarge2 = 0.0f;
    // Notches and camera holes, pixels; each adds its short side to both insets.
    std::vector<engine::Rect> cutouts;

    void Awake() override;
    void OnDestroy() override;
    void Update() override { UpdateUI(); }
    // Sets the rectangle's offsets from the insets in use.
    void UpdateUI();

private:
    // The insets and the screen class of the current screen, logged, and the offsets set.
    void Measure();
    void ClassifyScreen();
    // The screen changed: measured again, the ratio of pixels to layout units following the
    // screen's height (layout units span the height alike at any size).
    void OnScreenChanged();

    int measuredHeight_ = 0;
};
