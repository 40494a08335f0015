#pragma once
#include <vector>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/WindowFit.h"

namespace engine {

// The screen the game lays out for, in pixels (a window's or an off-screen image's, or the device's
// a run stands in for), the part of it the device leaves free, and how the window shows it.
// Rectangles are pixels with the origin bottom-left, y up, like screen points.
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
    // How the window shows the screen, for mapping its mouse and finger events to screen points;
    // 1:1 off-screen and in a window whose pixels are the screen.
    static inline WindowFit window;

    // A window or image of this size, all of it free (the desktop), shown 1:1.
    static void SetWindow(int pixelWidth, int pixelHeight);
    // The device's screen, shown 1:1 until the window's fit is set.
    static void SetDevice(const DeviceProfile& device);
    // Raised by the engine when the size, the safe area or the cutouts change during a run, once
    // the canvases have the new size: what lays itself out for the screen does so again.
    static Event<>& Changed();
};

}  // namespace engine
