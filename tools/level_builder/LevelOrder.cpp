/*
 * Swaps two equally long ranges of numbers, so 3 gives 1404 and 1404 gives 3.
 */
#include "level_builder/LevelOrder.h"

int LevelOrder::Map(int level) {
    if (level >= 1 && level <= kSwappedCount) {
        return kFirstSwappedId + level - 1;
    }
    if (level >= kFirstSwappedId && level < kFirstSwappedId + kSwappedCount) {
        return level - kFirstSwappedId + 1;
    }
    return level;
}
