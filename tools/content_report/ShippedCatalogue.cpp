/*
 * Loads the built levels back from the assets and checks that their position files agree with
 * their word lists. Load takes the records from the catalogue, cuts a level's word list into
 * layers with WordLayers::Split and, if asked, inflates and parses its position file. Layouts
 * unwraps that file from layers to variants to words, whose array elements are strings of JSON
 * text, and then to cells, which are plain objects. CheckLayer compares the two sources, so
 * layouts and word lists can be indexed alike by layer and word.
 */
#include "content_report/ShippedCatalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <zlib.h>

#include "level_builder/LevelOrder.h"
#include "level_builder/WordLayers.h"

namespace {

using nlohmann::json;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text a gzip file holds.
std::string ReadGzip(const std::filesystem::path& path) {
    // zlib passes a file that is not gzip through unchanged, so an uncompressed one reads as its
    // own text.
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string text;
    char chunk[64 * 1024];
    int read = 0;
    while ((read = gzread(file, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(read));
    int status = Z_OK;
    // The message belongs to the open file, so it is copied into a string before gzclose frees it.
    const std::string why = read < 0 ? gzerror(file, &status) : std::string();
    // gzclose comes first in the test, so the file is closed on failure too. It also reports a
    // stream that ends too early, which gzread may have returned as a plain end of data.
    if (gzclose(file) != Z_OK || read < 0) {
        throw std::runtime_error("cannot inflate " + path.string() + (why.empty() ? std::string() : " (" + why + ")"));
    }
    return text;
}

// The private_ad array of one level of a position file.
const json& Wrapped(const json& document) {
    // find gives end() for a value that is no object too, so that case ends in the error below.
    // The returned reference points into document, which must outlive it.
    const auto it = document.find("private_ad");
    if (it == document.end() || !it->is_array()) {
        throw std::runtime_error("a position document without its private_ad array");
    }
    return *it;
}

// The documents one level down: each element of the array is the JSON text of one.
std::vector<json> Inner(const json& document) {
    std::vector<json> inner;
    for (const json& text : Wrapped(document)) {
        inner.push_back(json::parse(text.get<std::string>()));
    }
    return inner;
}

Layout ReadVariant(const json& variant) {
    Layout layout;
    for (const json& word : Inner(variant)) {
        std::vector<HexCell> cells;
        for (const json& cell : Wrapped(word)) {
            cells.push_back({cell.at("x").get<int>(), cell.at("y").get<int>()});
        }
        layout.push_back(std::move(cells));
    }
    return layout;
}

// The words of the position file's layer are those of the word list, each a chain of its letters.
void CheckLayer(const std::vector<Layout>& variants, const std::vector<std::string>& words, const std::string& where) {
    for (const Layout& layout : variants) {
        if (layout.size() != words.size()) {
            throw std::runtime_error(where + ": a layout of " + std::to_string(layout.size()) + " words for " +
                                     std::to_string(words.size()));
        }
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (layout[w].size() != words[w].size() || !HexGrid::Chained(layout[w])) {
                throw std::runtime_error(where + ": the tiles of " + words[w] + " are no chain of its letters on the grid");
            }
        }
    }
}

}  // namespace

std::vector<std::string> ShippedCatalogue::Words(const std::string& text, std::string* name) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    if (name != nullptr) {
        *name = line;
    }
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        // White space goes from inside a word too: "C AT\r" becomes "CAT", and a line of blanks
        // becomes empty and is skipped. The unsigned char parameter keeps isspace within its valid
        // range for bytes above 127.
        std::erase_if(line, [](unsigned char c) { return std::isspace(c) != 0; });
        if (!line.empty()) {
            words.push_back(line);
        }
    }
    return words;
}

std::vector<std::vector<Layout>> ShippedCatalogue::Layouts(const std::string& text) {
    std::vector<std::vector<Layout>> layers;
    for (const json& layer : Inner(json::parse(text))) {
        std::vector<Layout> variants;
        for (const json& variant : Inner(layer)) {
            variants.push_back(ReadVariant(variant));
        }
        layers.push_back(std::move(variants));
    }
    return layers;
}

std::vector<ShippedLevel> ShippedCatalogue::Load(const std::filesystem::path& assetsDir, bool withLayouts) {
    const json catalogue = json::parse(ReadFile(assetsDir / "Levels" / "catalogue.json"));
    std::vector<ShippedLevel> levels;
    for (const json& record : catalogue.at("levels")) {
        ShippedLevel level;
        level.id = record.at("ID").get<int>();
        level.position = LevelOrder::Map(level.id);
        const std::string asset = record.at("wordListAsset").get<std::string>();
        level.layers = WordLayers::Split(Words(ReadFile(assetsDir / (asset + ".txt")), &level.name));
        if (withLayouts) {
            const std::string where = record.at("positionAsset").get<std::string>();
            // Parse errors name no file, so the asset is added here; the errors of ReadGzip carry
            // their path already and pass through.
            try {
                level.layouts = Layouts(ReadGzip(assetsDir / (where + ".json.gz")));
            } catch (const json::exception& error) {
                throw std::runtime_error(where + ": " + error.what());
            }
            // Must come before the loop below, which indexes layouts by the index of layers.
            if (level.layouts.size() != level.layers.size()) {
                throw std::runtime_error(where + ": " + std::to_string(level.layouts.size()) + " layers for " +
                                         std::to_string(level.layers.size()));
            }
            for (std::size_t i = 0; i < level.layers.size(); ++i) {
                CheckLayer(level.layouts[i], level.layers[i], where);
            }
        }
        levels.push_back(std::move(level));
    }
    // Ids and positions differ for the swapped levels, so the order of the ids does not do: id
    // 1402 belongs at position 1.
    std::sort(levels.begin(), levels.end(), [](const ShippedLevel& a, const ShippedLevel& b) { return a.position < b.position; });
    return levels;
}
