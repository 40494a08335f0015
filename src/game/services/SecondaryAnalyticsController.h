#pragma once
#include "engine/core/Component.h"

// Starts the secondary analytics service with the configured API key when it is created.
class SecondaryAnalyticsController : public engine::Component {
public:
    // The service started; the secondary driver sends nothing until then.
    static inline bool IsSecondaryAnalyticsAvailable = false;

    // Logging on, then the service started with platform::PlatformConfig's secondaryApiKey; a
    // failure is recorded with the crash reporting, logged, and leaves the service off.
    void Awake() override;
};
