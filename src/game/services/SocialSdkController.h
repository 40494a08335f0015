#pragma once
#include "engine/core/Component.h"

// Starts the social SDK when it is created and reports the app's activation to it.
class SocialSdkController : public engine::Component {
public:
    void Awake() override;
};
