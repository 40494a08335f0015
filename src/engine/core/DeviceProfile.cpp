#include "engine/core/DeviceProfile.h"

#include <array>

namespace engine {
namespace {

// A 9:19.5 phone with a notch in the middle of its top edge: the status bar beside the notch and
// the gesture bar between the bottom corners are outside the safe area.
DeviceProfile PhoneNotch() {
    constexpr int width = 1080, height = 2340;
    constexpr float top = 132.0f, bottom = 66.0f;
    return {"phone-notch", width, height, {0.0f, bottom, width, height - top - bottom}, {{380.0f, height - 96.0f, 320.0f, 96.0f}}, 96.0f, 33};
}

const std::array<DeviceProfile, 3>& Profiles() {
    static const std::array<DeviceProfile, 3> profiles{
        PhoneNotch(),
        DeviceProfile{"phone", 1080, 1920, {0.0f, 0.0f, 1080.0f, 1920.0f}, {}, 0.0f, 30},
        DeviceProfile{"tablet", 1536, 2048, {0.0f, 0.0f, 1536.0f, 2048.0f}, {}, 0.0f, 33},
    };
    return profiles;
}

}  // namespace

const DeviceProfile* DeviceProfile::Find(std::string_view name) {
    for (const DeviceProfile& profile : Profiles()) {
        if (profile.name == name) return &profile;
    }
    return nullptr;
}

std::string DeviceProfile::Names() {
    std::string names;
    for (const DeviceProfile& profile : Profiles()) names += (names.empty() ? "" : ", ") + profile.name;
    return names;
}

}  // namespace engine
