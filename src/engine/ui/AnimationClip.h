#pragma once
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace engine {

// What a curve drives on the animated object.
enum class AnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    ScaleX,
    ScaleY,
    RotationZ,  // degrees
    Alpha,      // the object's CanvasGroup
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // The segment from this key to the next eases in and out (smooth-step) instead of running
    // linearly.
    bool ease = false;
};

// The curve of one property. Before the first key it holds the first value, after the last the
// last.
struct PropertyCurve {
    AnimatedProperty property = AnimatedProperty::AnchoredPositionX;
    AnimationCurve curve;

    // Keys may come in any order; linear segments, or smooth-step where a key eases.
    PropertyCurve(AnimatedProperty property, std::vector<Keyframe> keys);
    float Evaluate(float time) const { return curve.Evaluate(time); }
};

// A named set of curves played over time.
class AnimationClip {
public:
    // Once: plays to the end and stops. Loop: starts over. PingPong: runs back and forth.
    // ClampForever: keeps playing, holding the last values.
    enum class WrapMode { Once, Loop, PingPong, ClampForever };

    explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

    const std::string& Name() const { return name_; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    // The time of the latest key.
    float Length() const { return length_; }
    const std::vector<PropertyCurve>& Curves() const { return curves_; }

    // Keys may come in any order.
    AnimationClip& AddCurve(AnimatedProperty property, std::vector<Keyframe> keys);
    // A playing time mapped into [0, Length()] by the wrap mode.
    float WrapTime(float time) const;

private:
    std::string name_;
    WrapMode wrapMode_;
    float length_ = 0.0f;
    std::vector<PropertyCurve> curves_;
};

}  // namespace engine
