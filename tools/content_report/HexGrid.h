#pragma once

#include <vector>

// One tile of a board layer by its grid coordinates, as a position file names it.
struct HexCell {
    int x = 0;
    int y = 0;

    bool operator==(const HexCell&) const = default;
};

// The board layer's grid as src/content/LayerTemplate.cpp lays it out: columns of flat-topped
// hexagons, odd columns half a tile lower, so a tile touches the tiles above and below it in its
// column and, in each side column, the one in its row and the one above (even columns) or below
// (odd columns). Position files hold only coordinates, so the tools read adjacency from this rule;
// Chained checks every word of a layout against it, which catches a template laid out otherwise.
class HexGrid {
public:
    static bool Neighbours(HexCell a, HexCell b);
    // Each tile of the word a neighbour of the one before it.
    static bool Chained(const std::vector<HexCell>& word);
    // The islands of a layout (one list of tiles per word): groups of words, a word joining a group
    // when one of its tiles neighbours a tile of a word in it. 0 for no words.
    static int Islands(const std::vector<std::vector<HexCell>>& words);
};
