/*
 * Activates the app at once when the SDK already runs; otherwise starts the SDK and activates from
 * its callback.
 */
#include "game/services/SocialSdkController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/SocialSdk.h"

void SocialSdkController::Awake() {
    if (platform::SocialSdk::IsInitialized()) {
        platform::SocialSdk::ActivateApp();
        return;
    }
    platform::SocialSdk::Init(
        [] {
            // The callback asks for the state again, because a finished start is not taken for a
            // successful one.
            if (platform::SocialSdk::IsInitialized()) {
                platform::SocialSdk::ActivateApp();
            } else {
                engine::Log::Error("SocialSdkController: the social SDK could not be initialised");
            }
        },
        // Timed play pauses while the SDK's overlay hides the game.
        [](bool gameShown) { engine::Time::timeScale = gameShown ? 1.0f : 0.0f; });
}
