// The position file reader over any bytes, on the real layer template, against the words the
// file's own variant 0 names for each layer: whatever it accepts is a layout the board can play.
// Each promise is checked here afresh and a broken one aborts.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "content/LayerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/loop/Engine.h"
#include "game/core/LexicombContainer.h"
#include "game/core/PositionFile.h"
#include "game/core/WordLayers.h"

namespace {

using Json = nlohmann::json;

// The strings of a {"private_ad":[...]} document; whatever else the text holds is skipped.
std::vector<std::string> LenientStrings(const std::string& text) {
    std::vector<std::string> strings;
    const Json document = Json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("private_ad") || !document["private_ad"].is_array()) return strings;
    for (const Json& element : document["private_ad"]) {
        if (element.is_string()) strings.push_back(element.get<std::string>());
    }
    return strings;
}

// For each layer string, the keyWord of the first cell of each word of its variant 0.
std::vector<std::vector<std::string>> ClaimedWords(const std::string& text) {
    std::vector<std::vector<std::string>> layers;
    for (const std::string& layer : LenientStrings(text)) {
        std::vector<std::string>& words = layers.emplace_back();
        const std::vector<std::string> variants = LenientStrings(layer);
        if (variants.empty()) continue;
        for (const std::string& word : LenientStrings(variants.front())) {
            const Json document = Json::parse(word, nullptr, false);
            if (!document.is_object() || !document.contains("private_ad") || !document["private_ad"].is_array()) continue;
            const Json& cells = document["private_ad"];
            if (!cells.empty() && cells[0].is_object() && cells[0].contains("keyWord") && cells[0]["keyWord"].is_string()) {
                words.push_back(cells[0]["keyWord"].get<std::string>());
            }
        }
    }
    return layers;
}

// The layer template, built once by an engine that lives as long as the process (the build's
// assets beside the program give its tiles their art).
const PositionFile::Board& TemplateBoard() {
    static const PositionFile::Board board = [] {
        engine::EngineConfig config;
        config.render = false;
        config.seed = 1;
        std::error_code error;
        config.assetsRoot = (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "assets").string();
        static engine::Engine* const running = new engine::Engine(config);
        (void)running;
        LexicombContainer* layer = engine::Instantiate<LexicombContainer>(LayerTemplate::Make());
        return PositionFile::Board::Of(layer->lexicombObjs);
    }();
    return board;
}

void Check(bool promise) {
    if (!promise) std::abort();
}

void CheckVariant(const PositionFile::Variant& variant, const std::vector<std::string>& words, const PositionFile::Board& board) {
    std::map<std::pair<int, int>, size_t> tileAt;
    for (size_t i = 0; i < board.cells.size(); ++i) tileAt.emplace(board.cells[i], i);
    std::multiset<std::string> placed;
    std::set<size_t> used;
    for (const std::vector<LexicombCell>& cells : variant.words) {
        Check(!cells.empty());
        const std::string& word = cells.front().keyWord;
        placed.insert(word);
        const std::vector<std::string> letters = WordLayers::Letters(word);
        Check(cells.size() == letters.size());
        for (size_t j = 0; j < cells.size(); ++j) {
            Check(cells[j].keyWord == word && cells[j].letter == letters[j]);
            const auto tile = tileAt.find({cells[j].x, cells[j].y});
            Check(tile != tileAt.end());
            Check(used.insert(tile->second).second);
            if (j > 0) {
                const std::vector<size_t>& around = board.neighbours[tileAt.at({cells[j - 1].x, cells[j - 1].y})];
                Check(std::find(around.begin(), around.end(), tile->second) != around.end());
            }
        }
    }
    Check(placed == std::multiset<std::string>(words.begin(), words.end()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PositionFile::Board& board = TemplateBoard();
    const std::vector<std::vector<std::string>> words = ClaimedWords(text);
    const PositionFile::File file = PositionFile::Read(text, words, board);
    Check(file.fault.empty() ? file.layers.size() == words.size() : file.layers.empty());
    for (size_t l = 0; l < file.layers.size(); ++l) {
        const PositionFile::Layer& layer = file.layers[l];
        Check(layer.fault.empty() || (layer.variants.empty() && layer.refusals.empty()));
        size_t refused = 0;
        for (size_t v = 0; v < layer.variants.size(); ++v) {
            if (layer.variants[v]) {
                CheckVariant(*layer.variants[v], words[l], board);
            } else {
                Check(refused < layer.refusals.size() && layer.refusals[refused].variant == v && !layer.refusals[refused].reason.empty());
                ++refused;
            }
        }
        Check(refused == layer.refusals.size());
    }
    return 0;
}
