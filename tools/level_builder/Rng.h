#pragma once

#include <cstddef>
#include <cstdint>

// SplitMix64: a small generator whose sequence is the same with every compiler and standard
// library, so that the level catalogue comes out byte for byte the same on every build.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // Uniform in [0, bound); bound must be greater than 0.
    std::size_t Below(std::size_t bound);

private:
    std::uint64_t state_;
};
