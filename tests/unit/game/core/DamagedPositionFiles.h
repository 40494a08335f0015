#pragma once
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/PositionFile.h"
#include "unit/engine/io/IoTestSupport.h"

// A real position file of the build (a level of two layers, copied into the fuzz corpus) and the
// damage a content edit can do to it, each case with the reason the reader gives.
namespace damaged_positions {

using Json = nlohmann::ordered_json;
// Layers, variants, words, cells.
using Layout = std::vector<std::vector<std::vector<std::vector<Json>>>>;

// The file's words, as the level's word list splits them into layers.
inline const std::vector<std::vector<std::string>> kWords = {{"FUR", "GILL", "CREST", "TRUNK", "ANTLER"}, {"FIN", "SNOUT"}};

inline std::string RealFile() { return io_test::ReadFile(LEXICOMB_SOURCE_DIR "/tests/fuzz/corpus/position_file/level_0434_Position.json"); }

inline std::vector<std::string> Strings(const std::string& text) {
    return Json::parse(text)["private_ad"].get<std::vector<std::string>>();
}

inline std::string Document(const std::vector<Json>& elements) { return Json{{"private_ad", elements}}.dump(); }

inline Layout Decode(const std::string& text) {
    Layout layout;
    for (const std::string& layer : Strings(text)) {
        auto& variants = layout.emplace_back();
        for (const std::string& variant : Strings(layer)) {
            auto& words = variants.emplace_back();
            for (const std::string& word : Strings(variant)) words.push_back(Json::parse(word)["private_ad"].get<std::vector<Json>>());
        }
    }
    return layout;
}

inline std::string Encode(const Layout& layout) {
    std::vector<Json> layers;
    for (const auto& variants : layout) {
        std::vector<Json> variantTexts;
        for (const auto& words : variants) {
            std::vector<Json> wordTexts;
            for (const auto& cells : words) wordTexts.emplace_back(Document(cells));
            variantTexts.emplace_back(Document(wordTexts));
        }
        layers.emplace_back(Document(variantTexts));
    }
    return Document(layers);
}

inline std::string At(const Json& cell) { return "(" + cell["x"].dump() + ", " + cell["y"].dump() + ")"; }

// A tile of the template that variant v of layer l leaves free and that is no neighbour of cell.
inline Json FarFreeTile(const Layout& layout, size_t l, size_t v, const Json& cell, const PositionFile::Board& board) {
    std::vector<std::pair<int, int>> taken;
    for (const auto& word : layout[l][v]) {
        for (const Json& c : word) taken.emplace_back(c["x"].get<int>(), c["y"].get<int>());
    }
    const auto index = [&board](std::pair<int, int> at) {
        return static_cast<size_t>(std::find(board.cells.begin(), board.cells.end(), at) - board.cells.begin());
    };
    const std::vector<size_t>& around = board.neighbours[index({cell["x"].get<int>(), cell["y"].get<int>()})];
    for (size_t i = 0; i < board.cells.size(); ++i) {
        if (std::find(taken.begin(), taken.end(), board.cells[i]) == taken.end() && std::find(around.begin(), around.end(), i) == around.end()) {
            return Json{{"x", board.cells[i].first}, {"y", board.cells[i].second}};
        }
    }
    return Json();
}

struct Damage {
    const char* name;
    // Damages the file's layout and returns the reason its variant is refused.
    std::function<std::string(Layout&, const PositionFile::Board&)> edit;
    // The layer whose variant 0 is refused.
    size_t layer = 0;
    // Bytes that replace the whole file instead, and why it cannot be read.
    const char* text = nullptr;
};

// Test names show the damage.
inline void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// The damage of the fault campaign: words that do not match the layer, cells off the template, a
// word in two layers or twice in one, garbage and an empty file.
inline std::vector<Damage> ContentEdits() {
    return {
        {"a keyWord that is no word of the layer",
         [](Layout& f, const PositionFile::Board&) {
             for (Json& cell : f[0][0][0]) cell["keyWord"] = "FOX";
             return std::string("'FOX' is not a word of the layer");
         }},
        {"a word left out",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0].erase(f[0][0].begin() + 1);
             return std::string("'GILL' is not placed");
         }},
        {"a cell off the template",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][2][1]["x"] = 40;
             return "'CREST' has a cell off the template at " + At(f[0][0][2][1]);
         }},
        {"a word of another layer",
         [](Layout& f, const PositionFile::Board&) {
             f[1][0][0] = f[0][0][0];
             return std::string("'FUR' is not a word of the layer");
         },
         1},
        {"a word twice in one layer",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][1] = f[0][0][0];
             return std::string("'FUR' is placed twice");
         }},
        {"garbage", nullptr, 0, "{\"private_ad\":[\"{\\\"private_ad\\\""},
        {"an empty file", nullptr, 0, ""},
    };
}

// Further damage the reader refuses, each on variant 0 of layer 0.
inline std::vector<Damage> MalformedVariants() {
    return {
        {"letters out of order",
         [](Layout& f, const PositionFile::Board&) {
             std::swap(f[0][0][0][0]["letter"], f[0][0][0][1]["letter"]);
             return std::string("letter 0 of 'FUR' is 'U'");
         }},
        {"a letter that does not touch the one before",
         [](Layout& f, const PositionFile::Board& board) {
             Json& last = f[0][0][0][2];
             const Json far = FarFreeTile(f, 0, 0, f[0][0][0][1], board);
             const std::string reason = "'FUR' jumps from " + At(f[0][0][0][1]) + " to " + At(far) + ", which are not neighbours";
             last["x"] = far["x"];
             last["y"] = far["y"];
             return reason;
         }},
        {"two letters on one tile",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][1][0]["x"] = f[0][0][0][0]["x"];
             f[0][0][1][0]["y"] = f[0][0][0][0]["y"];
             return "'GILL' takes the tile at " + At(f[0][0][0][0]) + ", already taken";
         }},
        {"a word string holding two words",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][0][2]["keyWord"] = "GILL";
             return std::string("word 0 mixes 'FUR' and 'GILL'");
         }},
        {"a letter short",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][0].pop_back();
             return std::string("'FUR' has 2 cells for 3 letters");
         }},
        {"a word without cells",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][0].clear();
             return std::string("word 0 has no cell");
         }},
        {"a coordinate in quotes",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][0][1]["x"] = f[0][0][0][1]["x"].dump();
             return std::string("cell 1 of word 0 is no cell with whole x and y and text letter and keyWord");
         }},
        {"a coordinate past the integers",
         [](Layout& f, const PositionFile::Board&) {
             f[0][0][0][1]["y"] = 4294967296LL;
             return std::string("cell 1 of word 0 is no cell with whole x and y and text letter and keyWord");
         }},
    };
}

}  // namespace damaged_positions
