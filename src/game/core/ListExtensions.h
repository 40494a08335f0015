#pragma once
#include <cstddef>
#include <random>
#include <utility>

#include "engine/core/Random.h"

class ListExtensions {
public:
    // Fisher-Yates in place over any indexable list, every permutation equally likely. Each call
    // seeds a standard generator of its own from the engine's generator and draws through the
    // engine's distribution, so a fixed engine seed gives a fixed order on every toolchain.
    template <class List>
    static void Shuffle(List& list) {
        std::mt19937 generator(engine::Random::NextSeed());
        for (std::size_t n = list.size(); n > 1;) {
            const auto k = static_cast<std::size_t>(engine::Random::Below(generator, n));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }
};
