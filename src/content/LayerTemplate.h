#pragma once
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

// The board layer template: flat-topped hexagonal tiles in kColumns columns of kRows tiles, odd
// columns half a tile lower, centred in a kBoardSize square of canvas units. Tile (x, y) is column
// x from the left and row y from the bottom; it rests in a holder "Tile x,y" at its place, and its
// face colour differs from its neighbours'. Each tile's neighbours run up, upper-right,
// lower-right, down, lower-left, upper-left (those on the board). The layer's tile list runs from
// the board's centre outwards (by distance, then by x, then by y), so words start in the middle.
class LayerTemplate {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 8;
    static constexpr float kBoardSize = 1000.0f;

    static engine::Prefab Make();
    // The hexagon's radius that fits the grid in the board, and a tile's drawn size.
    static float TileRadius();
    static engine::Vector2 TileSize();
    static void Build(engine::GameObject& root);
};
