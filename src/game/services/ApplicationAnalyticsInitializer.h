#pragma once
#include "engine/core/Component.h"

// Installs the analytics with the primary and then the secondary driver when it first becomes
// active, replacing whatever was installed before.
class ApplicationAnalyticsInitializer : public engine::Component {
public:
    void Awake() override;
};
