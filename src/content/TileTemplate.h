#pragma once
#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

// One hex tile: a LexicombObj with its flight, its appear animation (a pop from nothing to full
// size) and, as its first child, the tinted background block that shakes, carrying the letter
// picture. The tile rests at anchored position (0, 0): the layer template puts each one in a holder
// at its place on the board.
class TileTemplate {
public:
    // Flights per second of a found tile on its way to its hint slot.
    static constexpr float kFlightSpeed = 1.6f;

    // A tile of the first face colour at the size of the layer template's tiles.
    static engine::Prefab Make();
    // Fills root as a tile of size with the face colour.
    static void Build(engine::GameObject& root, engine::Vector2 size, engine::Color face);
};
