/*
 * Adds the components that fit layouts to the device and fills in their settings; the fitting
 * itself is done by SafeAreaAdjuster and ScreenResolutionFitter.
 */
#include "content/ScreenFitLook.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/services/SafeAreaAdjuster.h"
#include "game/services/ScreenResolutionFitter.h"

engine::GameObject* ScreenFitLook::AddSafeArea(engine::GameObject* parent, const std::string& name, bool clearBanner) {
    engine::GameObject* frame = engine::GameObject::Create(name, parent);
    frame->transform->Stretch();
    // The ratio set below is worked out once, from the screen's height at this call: a screen
    // twice the reference height gives 2 pixels to a canvas unit.
    auto* adjuster = frame->AddComponent<SafeAreaAdjuster>();
    adjuster->adjustForBannerAd = clearBanner;
    adjuster->bannerHeightMobile = kBannerHeightPhone;
    adjuster->bannerHeightLarge2 = kBannerHeightLongPhone;
    adjuster->bannerHeightTable = kBannerHeightTablet;
    // The insets are pixels and the frame's offsets canvas units.
    adjuster->ratio = static_cast<float>(engine::Screen::height) / engine::Canvas::kReferenceSize.y;
    return frame;
}

void ScreenFitLook::FitToWidth(engine::GameObject& object, float width) {
    auto* fitter = object.AddComponent<ScreenResolutionFitter>();
    fitter->referenceResoluton = {width, engine::Canvas::kReferenceSize.y};
    fitter->_checkOnUpdate = true;
}
