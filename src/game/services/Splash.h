#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The splash scene's hand-over: the game scene loads after kWaitSeconds, or as soon as the remote
// configuration has ended its fetch attempt, whichever comes first.
class Splash : public engine::Component {
public:
    static constexpr double kWaitSeconds = 1.0;
    static constexpr const char* kGameScene = "Scenes/Game";

    // The splash's own timer has run out.
    bool Initialized = false;

    // Starts the timer and the loader.
    void Awake() override;

private:
    engine::Routine Timer();
    // Time scale 1; waits for the timer or the remote configuration, logs the wait and loads the
    // game scene.
    engine::Routine Loader();
};
