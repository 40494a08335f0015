#include "platform/SocialSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/ServiceState.h"

namespace platform {

bool SocialSdk::IsInitialized() { return ServiceState::Get().socialInitialized; }

void SocialSdk::Init(std::function<void()> initDone, std::function<void(bool shown)> /*visibilityChanged*/) {
    engine::MainThreadQueue::Post([initDone = std::move(initDone)] {
        ServiceState::Get().socialInitialized = true;
        if (initDone) initDone();
    });
}

void SocialSdk::ActivateApp() { engine::Log::Info("SocialSdk: app activated"); }

}  // namespace platform
