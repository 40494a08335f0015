#include "level_builder/Rng.h"

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t Rng::Below(std::size_t bound) {
    const std::uint64_t range = bound;
    // 2^64 mod range: draws below it would make the low results more likely.
    const std::uint64_t threshold = (0 - range) % range;
    for (;;) {
        if (const std::uint64_t r = Next(); r >= threshold) {
            return static_cast<std::size_t>(r % range);
        }
    }
}
