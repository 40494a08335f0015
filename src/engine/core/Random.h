#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's random generator; every draw of the game goes through it. Tests seed it. Its
// distributions are its own, not the C++ library's, so that one seed gives the same draws on
// every toolchain.
class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max).
    static float Range(float min, float max);
    // A fresh seed for the places that want their own standard generator.
    static uint32_t NextSeed();

    // Uniform integer in [0, bound) from a standard generator's draws (bound > 0): a draw among
    // the generator's lowest (range + 1) % bound values is drawn again, the rest taken modulo bound.
    template <class Generator>
    static uint64_t Below(Generator& generator, uint64_t bound) {
        static_assert(Generator::min() == 0, "a generator whose draws start at 0");
        constexpr uint64_t range = Generator::max();
        const uint64_t rejected = (range - bound + 1) % bound;
        uint64_t draw = generator();
        while (draw < rejected) draw = generator();
        return draw % bound;
    }

private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
