/*
 * Puts the process-wide services back to their start state, so a test does not see what an earlier
 * one left behind. The main thread queue is emptied first, which drops waiting completions before
 * the services they may belong to are reset.
 */
#include "support/platform/ServiceReset.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/AdNetwork.h"
#include "platform/NotificationService.h"
#include "platform/PrimaryAnalytics.h"
#include "platform/RemoteConfig.h"
#include "platform/ReviewService.h"
#include "platform/SecondaryAnalytics.h"
#include "platform/SocialSdk.h"
#include "platform/Store.h"

namespace testing_support {

void ResetAllServices() {
    engine::MainThreadQueue::Clear();
    platform::RemoteConfig::DefaultInstance().ResetForTests();
    platform::PrimaryAnalytics::ResetForTests();
    platform::SecondaryAnalytics::ResetForTests();
    platform::SocialSdk::ResetForTests();
    platform::NotificationService::ResetForTests();
    platform::AdNetwork::ResetForTests();
    platform::Store::ResetForTests();
    platform::ReviewService::ResetForTests();
}

}  // namespace testing_support
