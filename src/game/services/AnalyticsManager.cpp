/*
 * Creates the shared manager on first use and forwards a fired event to the installed analytics
 * through track, within the same call.
 */
#include "game/services/AnalyticsManager.h"

#include <utility>

AnalyticsManager& AnalyticsManager::GetInstance() {
    static AnalyticsManager instance;
    return instance;
}

void AnalyticsManager::Init(std::unique_ptr<::Analytics> analytics) { analytics_ = std::move(analytics); }

void AnalyticsManager::fireEvent(const AnalyticsEvent& event) {
    if (analytics_) analytics_->track(event);
}
