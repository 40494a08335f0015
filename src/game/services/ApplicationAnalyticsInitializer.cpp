/*
 * Assembles the analytics when the component wakes. Both drivers are in the list before Init takes
 * ownership, so a report never meets a half-filled list, and the primary driver gets each one
 * first.
 */
#include "game/services/ApplicationAnalyticsInitializer.h"

#include <memory>

#include "game/services/AnalyticsImpl.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/PrimaryAnalyticsDriver.h"
#include "game/services/SecondaryAnalyticsDriver.h"

void ApplicationAnalyticsInitializer::Awake() {
    auto analytics = std::make_unique<AnalyticsImpl>();
    analytics->Drivers.push_back(std::make_unique<PrimaryAnalyticsDriver>());
    analytics->Drivers.push_back(std::make_unique<SecondaryAnalyticsDriver>());
    AnalyticsManager::GetInstance().Init(std::move(analytics));
}
