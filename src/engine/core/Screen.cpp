#include "engine/core/Screen.h"

namespace engine {

void Screen::SetWindow(int pixelWidth, int pixelHeight) {
    width = pixelWidth;
    height = pixelHeight;
    safeArea = {0.0f, 0.0f, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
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

}  // namespace engine
