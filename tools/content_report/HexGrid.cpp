/*
 * Decides from the parity of a column which tiles touch, and builds the rest on that one rule: a
 * word is chained when each step goes to a neighbour, and islands are words merged into groups
 * wherever their tiles touch.
 */
#include "content_report/HexGrid.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

// Gives the same answer both ways round: (2,3) reaches row 4 in column 3, and (3,4) reaches row 3
// in column 2. A cell is not its own neighbour.
bool HexGrid::Neighbours(HexCell a, HexCell b) {
    if (a.x == b.x) {
        return std::abs(a.y - b.y) == 1;
    }
    if (std::abs(a.x - b.x) != 1) {
        return false;
    }
    // The side neighbours share the row, and the row above an even column or below an odd one.
    const int other = a.x % 2 == 0 ? a.y + 1 : a.y - 1;
    return b.y == a.y || b.y == other;
}

// Words of no tiles or one have no pair to fail and count as chained.
bool HexGrid::Chained(const std::vector<HexCell>& word) {
    return std::adjacent_find(word.begin(), word.end(), [](HexCell a, HexCell b) { return !Neighbours(a, b); }) == word.end();
}

int HexGrid::Islands(const std::vector<std::vector<HexCell>>& words) {
    std::vector<std::size_t> group(words.size());
    std::iota(group.begin(), group.end(), std::size_t{0});
    const auto root = [&group](std::size_t i) {
        while (group[i] != i) {
            // Points each visited entry at its grandparent, which keeps later searches short.
            i = group[i] = group[group[i]];
        }
        return i;
    };
    const auto touch = [](const std::vector<HexCell>& a, const std::vector<HexCell>& b) {
        return std::any_of(a.begin(), a.end(), [&b](HexCell p) {
            return std::any_of(b.begin(), b.end(), [p](HexCell q) { return Neighbours(p, q); });
        });
    };
    int islands = static_cast<int>(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            // Words already in one group are skipped, so three that all touch go from 3 to 2 to 1
            // and the third pair takes nothing off.
            if (root(i) != root(j) && touch(words[i], words[j])) {
                group[root(i)] = root(j);
                --islands;
            }
        }
    }
    return islands;
}
