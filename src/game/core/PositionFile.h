#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LexicombCell.h"

class LexicombObj;

// Reads a level's position file and checks its layouts against the layers' words and the layer
// template, keeping only what the board can play. The file nests four {"private_ad":[...]}
// documents: the file holds one string per layer, a layer one string per variant, a variant one
// string per word and a word one cell per letter. Nothing here logs; every refusal comes back
// with its reason.
//
// An accepted variant places every word of its layer exactly once (a word the layer lists twice,
// twice), each word in a string of its own whose cells carry the word as keyWord and its letters
// in order, one code point per cell; every cell names a tile of the template, no tile is named
// twice, and each cell's tile is a neighbour of the one before it in its word, so a finger can
// spell the word along its own tiles. letterPosition is not read.
class PositionFile {
public:
    // The layer template as a layout sees it: the tiles' coordinates in the template's order and,
    // for each tile, the indexes of its neighbours.
    struct Board {
        std::vector<std::pair<int, int>> cells;
        std::vector<std::vector<size_t>> neighbours;

        static Board Of(const std::vector<engine::Ref<LexicombObj>>& tiles);
    };

    // A variant the board can play: its text as stored and its cells, word by word, in stored order.
    struct Variant {
        std::string text;
        std::vector<std::vector<LexicombCell>> words;
    };

    struct Refusal {
        size_t variant = 0;
        std::string reason;
    };

    // One layer string read: a fault when it is no document of variants, else one entry per
    // stored variant (nullopt where refused) and the refusals in variant order.
    struct Layer {
        std::string fault;
        std::vector<std::optional<Variant>> variants;
        std::vector<Refusal> refusals;

        bool Playable() const { return fault.empty() && !variants.empty() && refusals.empty(); }
    };

    // A whole file read: a fault when it is no document of layer strings, else one layer per
    // layer of words (a layer the file has no string for has the fault "missing").
    struct File {
        std::string fault;
        std::vector<Layer> layers;
    };

    // The strings of a {"private_ad":[...]} document of strings (the file, or a layer); nullopt
    // with the reason when the text is no such document.
    static std::optional<std::vector<std::string>> Strings(const std::string& text, std::string& reason);
    // A layer string checked against the layer's words, in level order.
    static Layer ReadLayer(const std::string& text, const std::vector<std::string>& words, const Board& board);
    // A file checked against the words of every layer, layer 0 first.
    static File Read(const std::string& text, const std::vector<std::vector<std::string>>& layers, const Board& board);
};
