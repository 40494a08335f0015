/*
 * Provides the shared CloudApp and reports, through the main-thread queue, whether the cloud
 * services can be used.
 */
#include "platform/CloudApp.h"

#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace platform {

CloudApp& CloudApp::DefaultInstance() {
    static CloudApp app;
    return app;
}

std::string CloudApp::Name() const { return "default"; }

void CloudApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Read at the call and not in the posted task, so a later change of the configuration does not
    // alter the answer.
    const DependencyStatus status =
        PlatformConfig::Current().servicesOffline ? DependencyStatus::UnavailableDisabled : DependencyStatus::Available;
    engine::MainThreadQueue::Post([status, done = std::move(done)] {
        if (done) done(status);
    });
}

}  // namespace platform
