#pragma once
#include <vector>

namespace engine {

// A float curve through keys joined by cubic Hermite segments. Before the first key it holds the
// first value, after the last key the last value; an empty curve reads 0.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key
        float outTangent = 0.0f;  // slope leaving the key
    };

    AnimationCurve() = default;
    // Keys may come in any order.
    explicit AnimationCurve(std::vector<Key> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Inserts in time order; a key at the time of an existing one replaces it.
    void AddKey(Key key);
    float Evaluate(float time) const;

    bool Empty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
