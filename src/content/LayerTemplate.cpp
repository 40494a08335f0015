#include "content/LayerTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/GameLook.h"
#include "content/TileTemplate.h"
#include "engine/core/GameObject.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/core/LexicombObj.h"

namespace {

// A tile's drawn size against its cell: the rest is the gap between tiles.
constexpr float kTileFill = 0.94f;
// A layer's change of look runs as a ripple from the middle out: the corner tiles start this many
// seconds after the middle ones.
constexpr float kLookRipple = 0.22f;
const float kSqrt3 = std::sqrt(3.0f);

// A grid cell measured from the board centre in quarter units: dx in quarters of the hexagon's
// radius, dy in quarters of its height, so both stay integers and dx² + 3·dy² orders the cells
// by true distance.
struct Cell {
    int x;
    int y;
    int dx;
    int dy;

    int DistanceKey() const { return dx * dx + 3 * dy * dy; }
};

std::vector<Cell> CellsFromCentre() {
    std::vector<Cell> cells;
    for (int x = 0; x < LayerTemplate::kColumns; ++x) {
        for (int y = 0; y < LayerTemplate::kRows; ++y) {
            // Column centres are 1.5 radii apart; odd columns sit half a height lower.
            const int dx = 6 * x - 3 * (LayerTemplate::kColumns - 1);
            const int dy = 2 * (2 * y - (x % 2)) - (2 * LayerTemplate::kRows - 3);
            cells.push_back({x, y, dx, dy});
        }
    }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return std::make_tuple(a.DistanceKey(), a.x, a.y) < std::make_tuple(b.DistanceKey(), b.x, b.y);
    });
    return cells;
}

// The neighbours of (x, y) in the fixed order: up, upper-right, lower-right, down, lower-left,
// upper-left. A column's side neighbours share its row and the row above (even columns) or below
// (odd columns, which sit lower).
std::vector<std::pair<int, int>> NeighbourCells(int x, int y) {
    const int side = x % 2 == 0 ? 1 : 0;
    return {{x, y + 1}, {x + 1, y + side}, {x + 1, y + side - 1}, {x, y - 1}, {x - 1, y + side - 1}, {x - 1, y + side}};
}

}  // namespace

engine::Prefab LayerTemplate::Make() { return engine::Prefab("LexicombContainer", &LayerTemplate::Build); }

float LayerTemplate::TileRadius() {
    // 1.5 radii per column step plus a tile's full width; a height per row plus the half-height
    // shift of the odd columns.
    return std::min(kBoardSize / (1.5f * (kColumns - 1) + 2.0f), kBoardSize / ((kRows + 0.5f) * kSqrt3));
}

engine::Vector2 LayerTemplate::TileSize() {
    const float radius = TileRadius();
    return {2.0f * radius * kTileFill, kSqrt3 * radius * kTileFill};
}

void LayerTemplate::Build(engine::GameObject& root) {
    root.transform->sizeDelta = {kBoardSize, kBoardSize};
    auto* container = root.AddComponent<LexicombContainer>();
    root.AddComponent<LexicombContainerCreateLevelPosition>();

    const float radius = TileRadius();
    const engine::Vector2 tileSize = TileSize();

    // Each tile rests at (0, 0) in a holder at its place on the board.
    std::map<std::pair<int, int>, LexicombObj*> byCell;
    const std::vector<Cell> cells = CellsFromCentre();
    const float farthest = std::sqrt(static_cast<float>(cells.back().DistanceKey()));
    for (const Cell& cell : cells) {
        const std::string name = std::to_string(cell.x) + "," + std::to_string(cell.y);
        engine::GameObject* holder = engine::GameObject::Create("Tile " + name, &root);
        holder->transform->sizeDelta = tileSize;
        holder->transform->anchoredPosition = {static_cast<float>(cell.dx) * radius / 4.0f,
                                               static_cast<float>(cell.dy) * kSqrt3 * radius / 4.0f};
        engine::GameObject* go = engine::GameObject::Create("Lexicomb " + name, holder);
        TileTemplate::Build(*go, tileSize, GameLook::TileColour(cell.x, cell.y));
        auto* tile = go->GetComponent<LexicombObj>();
        tile->SetXY(cell.x, cell.y);
        tile->lookDelay = kLookRipple * std::sqrt(static_cast<float>(cell.DistanceKey())) / farthest;
        container->lexicombObjs.emplace_back(tile);
        byCell[{cell.x, cell.y}] = tile;
    }
    for (const auto& [cell, tile] : byCell) {
        for (const std::pair<int, int>& neighbour : NeighbourCells(cell.first, cell.second)) {
            if (const auto found = byCell.find(neighbour); found != byCell.end()) tile->lexicombsConnectAround.emplace_back(found->second);
        }
    }
}
