/*
 * Answers a tap by raising the counter, starting a bounce routine for each tile and emitting
 * sparks, all through Refs that are filled in from outside.
 */
#include "content/DemoController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

using namespace engine;

void DemoController::OnTap() {
    ++taps_;
    if (Text* text = counter.Get()) text->text = "Taps: " + std::to_string(taps_);
    // The growing delay makes a wave: five tiles set off over 0.24 s.
    for (size_t i = 0; i < tiles.size(); ++i) StartRoutine(Bounce(tiles[i], 0.06f * static_cast<float>(i)));
    if (ParticleSystem* ps = sparks.Get()) ps->Emit(60);
}

Routine DemoController::Bounce(Ref<RectTransform> tile, float delay) {
    co_await WaitForSeconds(delay);
    constexpr float kDuration = 0.45f;
    for (float t = 0; t < kDuration; t += Time::deltaTime) {
        // Looked up anew each frame, as the tile may be gone after a wait.
        RectTransform* rect = tile.Get();
        if (rect == nullptr) co_return;
        // Half a sine wave: the scale climbs to 1.25 midway and returns to 1. The tilt below runs
        // a whole wave, 8 degrees each way.
        const float s = 1.0f + 0.25f * std::sin(t / kDuration * 3.14159265f);
        rect->localScale = {s, s};
        rect->localRotationZ = 8.0f * std::sin(t / kDuration * 6.2831853f);
        co_await NextFrame();
    }
    // The loop ends without a frame at exactly the full duration, so the rest pose is set here.
    if (RectTransform* rect = tile.Get()) {
        rect->localScale = {1, 1};
        rect->localRotationZ = 0;
    }
}
