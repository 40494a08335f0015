/*
 * Keeps one flag, which Init sets from a queued task and not at once. ActivateApp called straight
 * after Init is therefore still ignored, with a warning, until the queue has run.
 */
#include "platform/SocialSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {
namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

}  // namespace

bool SocialSdk::IsInitialized() { return Initialized(); }

void SocialSdk::Init(std::function<void()> initDone, std::function<void(bool shown)> /*visibilityChanged*/) {
    engine::MainThreadQueue::Post([initDone = std::move(initDone)] {
        // Set before initDone runs, so that the callback can already call ActivateApp.
        Initialized() = true;
        engine::Log::Info("SocialSdk: initialised");
        if (initDone) initDone();
    });
}

void SocialSdk::ActivateApp() {
    if (!Initialized()) {
        engine::Log::Warning("SocialSdk: app activation before the SDK is initialised; ignored");
        return;
    }
    engine::Log::Info("SocialSdk: app activation logged");
}

void SocialSdk::ResetForTests() { Initialized() = false; }

}  // namespace platform
