#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content_report/HexGrid.h"

// One layout of a layer: the tiles of each of its words, in the layer's word order.
using Layout = std::vector<std::vector<HexCell>>;

// A level as the game ships it, at its play position under the default level order.
struct ShippedLevel {
    int position = 0;
    int id = 0;
    std::string name;
    std::vector<std::vector<std::string>> layers;  // the game's split of the word list
    std::vector<std::vector<Layout>> layouts;      // per layer its variants, the first one shown first; empty when not laid out
};

// Reads the catalogue, the word lists and the position files (gzip-compressed) the build writes
// into its assets.
class ShippedCatalogue {
public:
    // The levels of assetsDir/Levels/catalogue.json in play order, with their word lists and, when
    // withLayouts, their position files. Throws std::runtime_error for a missing or malformed file,
    // a position file whose layers or words are not the word list's, or a word whose tiles are no
    // chain on the grid.
    static std::vector<ShippedLevel> Load(const std::filesystem::path& assetsDir, bool withLayouts);

    // The words of a word list's text as the game reads them: the first line is the level's name;
    // blank lines are skipped and white space is dropped from the others.
    static std::vector<std::string> Words(const std::string& text, std::string* name);
    // The layers of a position file's text, each with its variants.
    static std::vector<std::vector<Layout>> Layouts(const std::string& text);
};
