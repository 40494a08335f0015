#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(Generator(), span)));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // The top 24 bits of a draw: a float's whole precision in [0, 1).
    const float unit = static_cast<float>(Generator()() >> 40) * 0x1p-24f;
    const float value = min + (max - min) * unit;
    // Rounding may land on max itself.
    return value < max ? value : std::nextafter(max, min);
}

uint32_t Random::NextSeed() { return static_cast<uint32_t>(Generator()()); }

}  // namespace engine
