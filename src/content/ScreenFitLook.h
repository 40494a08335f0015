#pragma once
#include <string>

#include "engine/core/GameObject.h"

// How the scene's layouts fit the device's screen: the safe-area frames the screens sit in, and
// the content that scales down on narrow screens.
class ScreenFitLook {
public:
    // The bottom banner advert's height, canvas units: a 50 dp banner on a phone, a 90 dp one on
    // a tablet.
    static constexpr float kBannerHeightPhone = 132.0f;
    static constexpr float kBannerHeightLongPhone = 110.0f;
    static constexpr float kBannerHeightTablet = 170.0f;

    // A canvas-wide object under parent whose rectangle keeps clear of the screen's unsafe border
    // (notch, rounded corners, system bars) and, with clearBanner, of the bottom banner advert.
    static engine::GameObject* AddSafeArea(engine::GameObject* parent, const std::string& name, bool clearBanner);
    // The object scales down, following the screen, where the canvas is narrower than width.
    static void FitToWidth(engine::GameObject& object, float width);
};
