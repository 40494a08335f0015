#pragma once
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Rect.h"

namespace engine {

// The output size in pixels (the window's drawable size, or the off-screen image's) and the part
// of it the device leaves free. Rectangles are pixels with the origin bottom-left, y up, like
// screen points.
class Screen {
public:
    static inline int width = 1080;
    static inline int height = 1920;
    // Where content is not hidden by the device's notch, rounded corners or system bars.
    static inline Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    // The parts of the screen a notch or camera hole covers.
    static inline std::vector<Rect> cutouts;
    // The radius of the screen's rounded corners; 0 for square ones.
    static inline float cornerRadius = 0.0f;

    // A window or image of this size, all of it free (the desktop).
    static void SetWindow(int pixelWidth, int pixelHeight);
    // The device's screen.
    static void SetDevice(const DeviceProfile& device);
};

}  // namespace engine
