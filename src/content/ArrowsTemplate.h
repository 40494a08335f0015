#pragma once
#include "engine/core/Prefab.h"

// The six direction arrows of a tile, one towards each hexagon neighbour, each sitting on the edge
// it crosses. Indexes: 0 down, 1 up, 2 down-right, 3 down-left, 4 up-left, 5 up-right.
class ArrowsTemplate {
public:
    static engine::Prefab Make();
};
