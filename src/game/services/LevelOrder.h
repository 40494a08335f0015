#pragma once
#include <map>

// The remote level order as a one-to-one pairing of the catalogue's play positions and level ids,
// both 1 to levels. order maps play positions to level ids; an entry with a position or id outside
// the catalogue, or with an id an earlier position already plays, is left out. A position of the
// order plays its id. An id that the order moves away from its own position is displaced; a
// position whose own id the order plays elsewhere is freed; the displaced ids take the freed
// positions, both in ascending order. Every other position plays its own id. Numbers outside the
// catalogue map to themselves. The entries past the catalogue are a warning, once per order.
//
// For example, with the order 3, 1: position 1 plays 3, position 2 plays 1 and position 3 plays 2.
class LevelOrder {
public:
    static int IdAtPosition(const std::map<int, int>& order, int position, int levels);
    static int PositionOfId(const std::map<int, int>& order, int id, int levels);
};
