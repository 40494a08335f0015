/*
 * Turns keyframes into tangent-based curves and maps a running clock onto a clip's length. The
 * PropertyCurve constructor sorts the keys and derives the tangents; AddCurve collects curves and
 * extends the length, which WrapTime then uses.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

PropertyCurve::PropertyCurve(AnimatedProperty animated, std::vector<Keyframe> keys) : property(animated) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // A linear segment has the segment's slope at both ends, a smooth-step one is flat at both.
    auto slope = [&keys](size_t i) {
        const float span = keys[i + 1].time - keys[i].time;
        // Two keys at the same time have no span; a flat slope avoids dividing by zero. Otherwise
        // values 0 to 10 over 0.5 seconds give 20.
        return span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        AnimationCurve::Key key{keys[i].time, keys[i].value, 0.0f, 0.0f};
        // The ease flag belongs to the key that opens a segment, so the incoming side looks at the
        // previous key.
        if (i > 0 && !keys[i - 1].ease) key.inTangent = slope(i - 1);
        if (i + 1 < keys.size() && !keys[i].ease) key.outTangent = slope(i);
        curve.AddKey(key);
    }
}

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : name_(std::move(name)), wrapMode_(wrapMode) {}

AnimationClip& AnimationClip::AddCurve(AnimatedProperty property, std::vector<Keyframe> keys) {
    PropertyCurve added(property, std::move(keys));
    if (!added.curve.Empty()) length_ = std::max(length_, added.curve.Keys().back().time);
    curves_.push_back(std::move(added));
    return *this;
}

float AnimationClip::WrapTime(float time) const {
    // Also keeps fmod below from a zero divisor, which would give NaN.
    if (length_ <= 0.0f) return 0.0f;
    switch (wrapMode_) {
        case WrapMode::Loop:
            return std::fmod(std::max(time, 0.0f), length_);
        case WrapMode::PingPong: {
            const float t = std::fmod(std::max(time, 0.0f), 2.0f * length_);
            // The second half of the cycle runs backwards: with length 2, time 3 stays 3 within
            // the cycle of 4 and maps to 1.
            return t <= length_ ? t : 2.0f * length_ - t;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, length_);
}

}  // namespace engine
