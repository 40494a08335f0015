#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float t = (time - a.time) / (b.time - a.time);
    if (a.ease) t = t * t * (3.0f - 2.0f * t);
    return a.value + (b.value - a.value) * t;
}

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode) : name_(std::move(name)), wrapMode_(wrapMode) {}

AnimationClip& AnimationClip::AddCurve(AnimatedProperty property, std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!keys.empty()) length_ = std::max(length_, keys.back().time);
    curves_.push_back({property, std::move(keys)});
    return *this;
}

float AnimationClip::WrapTime(float time) const {
    if (length_ <= 0.0f) return 0.0f;
    switch (wrapMode_) {
        case WrapMode::Loop:
            return std::fmod(std::max(time, 0.0f), length_);
        case WrapMode::PingPong: {
            const float t = std::fmod(std::max(time, 0.0f), 2.0f * length_);
            return t <= length_ ? t : 2.0f * length_ - t;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, length_);
}

}  // namespace engine
