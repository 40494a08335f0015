/*
 * Holds one process-wide settings object, built with its defaults on the first call to Current and
 * handed out by reference, so later readers see a change; also turns dependency statuses into
 * text.
 */
#include "platform/PlatformConfig.h"

namespace platform {

PlatformConfig& PlatformConfig::Current() {
    static PlatformConfig config;
    return config;
}

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace platform
