/*
 * Computes each curve from progress t or from u, the part still to go: powers of t start slowly,
 * and powers of u settle at the end.
 */
#include "engine/tween/Ease.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            // Both halves meet at 0.5: 2 * 0.25 and 1 - 2 * 0.25 are equal there.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::OutBack: {
            // The usual overshoot constant: about 10 % past the end.
            constexpr float kOvershoot = 1.70158f;
            // At t = 0 the terms cancel to 0, and at t = 1 both vanish, leaving 1.
            return 1.0f - (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
        }
    }
    return t;
}

}  // namespace engine
