#include "platform/PlatformConfig.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/ServiceState.h"

namespace platform {

PlatformConfig& PlatformConfig::Current() {
    static PlatformConfig config;
    return config;
}

ServiceState& ServiceState::Get() {
    static ServiceState state;
    return state;
}

std::string ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "";
}

void ResetAllForTests() {
    ServiceState::Get() = ServiceState{};
    engine::MainThreadQueue::Clear();
}

}  // namespace platform
