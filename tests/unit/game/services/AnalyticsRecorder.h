/*
 * Captures analytics reports for tests: a recorder installs itself in the global AnalyticsManager
 * on construction, and its driver appends what it receives to the recorder's own list. A later
 * recorder or Init replaces the driver, after which the events gathered so far can still be read.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/services/AnalyticsImpl.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/MonitoringDriver.h"

namespace analytics_test {

// A driver that keeps every event it is given.
class RecordingDriver final : public MonitoringDriver {
public:
    explicit RecordingDriver(std::vector<AnalyticsEvent>& events) : events_(events) {}
    void action(const AnalyticsEvent& event) override { events_.push_back(event); }

private:
    std::vector<AnalyticsEvent>& events_;
};

// For its lifetime, the analytics manager sends every report to one recording driver.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() {
        auto analytics = std::make_unique<AnalyticsImpl>();
        analytics->Drivers.push_back(std::make_unique<RecordingDriver>(events_));
        AnalyticsManager::GetInstance().Init(std::move(analytics));
    }
    // Runs before events_ is destroyed, so the manager lets go of the driver while its reference
    // is still valid.
    ~AnalyticsRecorder() { AnalyticsManager::GetInstance().Init(nullptr); }
    // The driver is bound to this object's events_; a copy's list would stay unfed.
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // The event names, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : events_) names.push_back(event.EventID());
        return names;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(Names(), name)); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace analytics_test
