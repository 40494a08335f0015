/*
 * Unpacks a stored board layout, in which JSON documents sit as strings inside other JSON
 * documents, and compares its cells with a layer's tiles and words. Describe first turns a layer
 * into lookup tables, which the checks then take. CheckFile opens the outer document, CheckLayer
 * the variants of one layer, and CheckVariant the words and cells of one variant. The checks
 * append to one shared fault list instead of stopping the program, and the location text grows on
 * the way down, so a fault reads like "file layer 0 variant 0 word CAT letter 1".
 */
#pragma once
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/LexicombContainer.h"
#include "game/core/WordLayers.h"

// Checks stored board layouts with a standard JSON reader against a layer template and the
// layer's words. Every check returns the faults it found, empty when the text is sound.
namespace position_check {

// What a layout may refer to: the template's tiles by cell, in list order, and their neighbours.
struct TemplateTiles {
    // Keyed by (x, y); the value is the tile's index in lexicombObjs, the number a cell's
    // letterPosition has to equal.
    std::map<std::pair<int, int>, int> indexByCell;
    // Entry i holds the list indices of the tiles around tile i.
    std::vector<std::set<int>> neighbours;
};

inline TemplateTiles Describe(const LexicombContainer& layer) {
    TemplateTiles tiles;
    // The cells of all tiles are indexed before the neighbours are resolved, since a tile may have
    // a neighbour that stands later in the list. A neighbour that is not in the list makes at()
    // throw.
    for (size_t i = 0; i < layer.lexicombObjs.size(); ++i) {
        tiles.indexByCell[{layer.lexicombObjs[i]->x, layer.lexicombObjs[i]->y}] = static_cast<int>(i);
    }
    for (const engine::Ref<LexicombObj>& tile : layer.lexicombObjs) {
        std::set<int> around;
        for (const engine::Ref<LexicombObj>& n : tile->lexicombsConnectAround) around.insert(tiles.indexByCell.at({n->x, n->y}));
        tiles.neighbours.push_back(std::move(around));
    }
    return tiles;
}

// The elements of one {"private_ad":[...]} document, or a fault.
inline bool Elements(const std::string& text, const std::string& where, nlohmann::json& elements, std::vector<std::string>& faults) {
    // With exceptions switched off, bad JSON gives a discarded value, which the next condition
    // tests first.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // The order matters: the key is looked up on a const object, which is only valid once
    // contains() has confirmed it.
    if (document.is_discarded() || !document.is_object() || document.size() != 1 || !document.contains("private_ad") ||
        !document["private_ad"].is_array()) {
        faults.push_back(where + ": not a {\"private_ad\":[...]} document");
        return false;
    }
    elements = document["private_ad"];
    return true;
}

// Strings of a level 1-3 document.
inline bool Strings(const std::string& text, const std::string& where, std::vector<std::string>& out, std::vector<std::string>& faults) {
    nlohmann::json elements;
    if (!Elements(text, where, elements, faults)) return false;
    for (const nlohmann::json& element : elements) {
        if (!element.is_string()) {
            faults.push_back(where + ": an element is not a string");
            return false;
        }
        out.push_back(element.get<std::string>());
    }
    return true;
}

// Compares one variant with the layer's words, which it must list in the same order and number.
inline void CheckVariant(const std::string& text, const std::vector<std::string>& words, const TemplateTiles& tiles,
                         const std::string& where, std::vector<std::string>& faults) {
    std::vector<std::string> wordTexts;
    if (!Strings(text, where, wordTexts, faults)) return;
    if (wordTexts.size() != words.size()) {
        faults.push_back(where + ": " + std::to_string(wordTexts.size()) + " words, expected " + std::to_string(words.size()));
        return;
    }
    // Shared by all words of the variant, so a tile may serve one letter of one word only.
    std::set<int> used;
    for (size_t w = 0; w < words.size(); ++w) {
        const std::string at = where + " word " + words[w];
        nlohmann::json cells;
        // A word that cannot be read is reported and skipped, and the words after it are still
        // checked.
        if (!Elements(wordTexts[w], at, cells, faults)) continue;
        const std::vector<std::string> letters = WordLayers::Letters(words[w]);
        if (cells.size() != letters.size()) {
            faults.push_back(at + ": " + std::to_string(cells.size()) + " cells");
            continue;
        }
        // Index 0 is a real tile, so -1 marks that no letter has been placed yet.
        int previous = -1;
        for (size_t j = 0; j < cells.size(); ++j) {
            const nlohmann::json& cell = cells[j];
            const std::string c = at + " letter " + std::to_string(j);
            // The object test comes first because value() throws on anything else. A missing key
            // yields null, which fails its type test, and the size of 5 rules out extra keys.
            if (!cell.is_object() || cell.size() != 5 || !cell.value("x", nlohmann::json()).is_number_integer() ||
                !cell.value("y", nlohmann::json()).is_number_integer() || !cell.value("letter", nlohmann::json()).is_string() ||
                !cell.value("keyWord", nlohmann::json()).is_string() || !cell.value("letterPosition", nlohmann::json()).is_number_integer()) {
                faults.push_back(c + ": not a cell " + cell.dump());
                continue;
            }
            const auto found = tiles.indexByCell.find({cell["x"].get<int>(), cell["y"].get<int>()});
            if (found == tiles.indexByCell.end()) {
                faults.push_back(c + ": no tile at " + cell.dump());
                continue;
            }
            const int index = found->second;
            if (cell["letterPosition"].get<int>() != index) faults.push_back(c + ": letterPosition is not the tile's index");
            if (cell["letter"].get<std::string>() != letters[j]) faults.push_back(c + ": wrong letter");
            if (cell["keyWord"].get<std::string>() != words[w]) faults.push_back(c + ": wrong keyWord");
            // insert() reports false in second when the index is already in the set.
            if (!used.insert(index).second) faults.push_back(c + ": tile used twice in the variant");
            if (previous >= 0 && tiles.neighbours[static_cast<size_t>(previous)].count(index) == 0) {
                faults.push_back(c + ": not a neighbour of the letter before");
            }
            previous = index;
        }
    }
}

inline void CheckLayer(const std::string& text, const std::vector<std::string>& words, const TemplateTiles& tiles, size_t variants,
                       const std::string& where, std::vector<std::string>& faults) {
    std::vector<std::string> variantTexts;
    if (!Strings(text, where, variantTexts, faults)) return;
    // A wrong count does not end the check, because each variant is compared with the words on its
    // own.
    if (variantTexts.size() != variants) {
        faults.push_back(where + ": " + std::to_string(variantTexts.size()) + " variants, expected " + std::to_string(variants));
    }
    for (size_t v = 0; v < variantTexts.size(); ++v) {
        CheckVariant(variantTexts[v], words, tiles, where + " variant " + std::to_string(v), faults);
    }
}

// A whole position file: one layer string per layer of words, in order.
inline std::vector<std::string> CheckFile(const std::string& text, const std::vector<std::vector<std::string>>& layers,
                                          const TemplateTiles& tiles, size_t variants, const std::string& where) {
    std::vector<std::string> faults;
    // The JSON reader skips a leading UTF-8 byte order mark, so parsing alone would not reveal it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) faults.push_back(where + ": starts with a byte order mark");
    std::vector<std::string> layerTexts;
    if (!Strings(text, where, layerTexts, faults)) return faults;
    // Layers are paired with their words by index below, so lists of different length cannot be
    // compared further.
    if (layerTexts.size() != layers.size()) {
        faults.push_back(where + ": " + std::to_string(layerTexts.size()) + " layers, expected " + std::to_string(layers.size()));
        return faults;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        CheckLayer(layerTexts[i], layers[i], tiles, variants, where + " layer " + std::to_string(i), faults);
    }
    return faults;
}

}  // namespace position_check
