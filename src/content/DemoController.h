#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class RectTransform;
class Text;
class ParticleSystem;
}  // namespace engine

// The demo's behaviour: each tap of the button bounces the tiles and bursts sparks.
class DemoController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> tiles;
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::ParticleSystem> sparks;

    void OnTap();
    int Taps() const { return taps_; }

private:
    static engine::Routine Bounce(engine::Ref<engine::RectTransform> tile, float delay);
    int taps_ = 0;
};
