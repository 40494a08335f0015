#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Ends an effect object after a while: hides it destroyTime seconds after each activation (for
// pooled effects), or destroys it destroyTime seconds after it first became active.
class DestroyByTime : public engine::Component {
public:
    bool hideObject = false;
    float destroyTime = 3.0f;  // seconds
    float elapsedTime = 0.0f;  // since the last activation, counted at the fixed step

    void SetTime(float time) { destroyTime = time; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    // Outlives deactivation, like the engine's delayed destruction it stands for.
    static engine::Routine DestroyLater(engine::Ref<engine::GameObject> object, float delay);
};
