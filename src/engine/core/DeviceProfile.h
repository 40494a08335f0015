#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

// A phone or tablet as its operating system reports it, for runs that stand in for one: the
// screen's size, safe area and cutouts (pixels, origin bottom-left, y up), the radius of its
// rounded corners and the system's API level.
struct DeviceProfile {
    std::string name;
    int width = 0;
    int height = 0;
    Rect safeArea;
    std::vector<Rect> cutouts;
    float cornerRadius = 0.0f;
    int apiLevel = 0;

    // The named profile, or null.
    static const DeviceProfile* Find(std::string_view name);
    // Every profile's name, separated by ", ".
    static std::string Names();
};

}  // namespace engine
