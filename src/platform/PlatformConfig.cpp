/*
 * Holds the one PlatformConfig of the process, names the dependency states and resets the services
 * together for tests. Current returns a mutable reference, so a change is seen by the next reader,
 * and ResetAllForTests leaves the config as it was.
 */
#include "platform/PlatformConfig.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/AdNetwork.h"
#include "platform/NotificationService.h"
#include "platform/PrimaryAnalytics.h"
#include "platform/RemoteConfig.h"
#include "platform/ReviewService.h"
#include "platform/SecondaryAnalytics.h"
#include "platform/SocialSdk.h"
#include "platform/Store.h"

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
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return "UnavailableOther";
}

void ResetAllForTests() {
    // RemoteConfig's queued steps carry no generation check, so one left in the queue would write
    // into the freshly reset instance.
    engine::MainThreadQueue::Clear();
    RemoteConfig::DefaultInstance().ResetForTests();
    PrimaryAnalytics::ResetForTests();
    SecondaryAnalytics::ResetForTests();
    SocialSdk::ResetForTests();
    NotificationService::ResetForTests();
    AdNetwork::ResetForTests();
    Store::ResetForTests();
    ReviewService::ResetForTests();
}

}  // namespace platform
