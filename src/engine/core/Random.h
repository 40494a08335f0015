#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's random generator; every draw of the game goes through it. Tests seed it.
class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max).
    static float Range(float min, float max);
    // A fresh seed for the places that want their own standard generator.
    static uint32_t NextSeed();

private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
