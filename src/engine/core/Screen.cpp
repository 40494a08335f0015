#include "engine/core/Screen.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {

// The page's safe-area insets, env(safe-area-inset-*) read off the page's "safe-area" element, in
// the canvas's pixels: top, right, bottom, left into insets.
EM_JS(void, ReadSafeAreaInsets, (int pixelWidth, float* insets), {
    const probe = document.getElementById("safe-area");
    const canvas = Module["canvas"];
    if (!probe || !canvas || canvas.clientWidth === 0) return;
    const style = getComputedStyle(probe);
    const scale = pixelWidth / canvas.clientWidth;
    ["paddingTop", "paddingRight", "paddingBottom", "paddingLeft"].forEach((side, i) => {
        HEAPF32[(insets >> 2) + i] = (parseFloat(style[side]) || 0) * scale;
    });
});

}  // namespace
#endif

void Screen::SetWindow(int pixelWidth, int pixelHeight) {
    width = pixelWidth;
    height = pixelHeight;
    safeArea = {0.0f, 0.0f, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
#ifdef __EMSCRIPTEN__
    // A phone's browser reports its notch and bars as the page's safe-area insets.
    float insets[4] = {};
    ReadSafeAreaInsets(pixelWidth, insets);
    safeArea = {insets[3], insets[2], static_cast<float>(pixelWidth) - insets[1] - insets[3],
                static_cast<float>(pixelHeight) - insets[0] - insets[2]};
#endif
    cutouts.clear();
    cornerRadius = 0.0f;
    window = WindowFit(pixelWidth, pixelHeight, pixelWidth, pixelHeight);
}

void Screen::SetDevice(const DeviceProfile& device) {
    width = device.width;
    height = device.height;
    safeArea = device.safeArea;
    cutouts = device.cutouts;
    cornerRadius = device.cornerRadius;
    window = WindowFit(device.width, device.height, device.width, device.height);
}

Event<>& Screen::Changed() {
    static Event<> changed;
    return changed;
}

}  // namespace engine
