/*
 * Times an object's end in one of two ways: a fixed-step count that restarts on each activation
 * and hides it, or a single delayed destruction started in Awake.
 */
#include "game/hints/DestroyByTime.h"

#include "engine/core/Time.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"

void DestroyByTime::Awake() {
    // The delay is passed by value here, so a later SetTime() affects only the hiding mode.
    if (!hideObject) engine::Async::Run(DestroyLater(gameObject, destroyTime));
}

void DestroyByTime::OnEnable() { elapsedTime = 0.0f; }

void DestroyByTime::FixedUpdate() {
    if (!hideObject) return;
    elapsedTime += engine::Time::fixedDeltaTime;
    if (elapsedTime >= destroyTime) {
        elapsedTime = 0.0f;
        gameObject->SetActive(false);
    }
}

engine::Routine DestroyByTime::DestroyLater(engine::Ref<engine::GameObject> object, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The object may already be gone after the wait.
    if (object) engine::Destroy(object.Get());
}
