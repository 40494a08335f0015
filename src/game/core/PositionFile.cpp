/*
 * Unpacks the nested JSON texts of a position file and keeps a layout only if it fits the layer's
 * words and the board. Read splits the file into layer strings, ReadLayer builds the rules of one
 * layer and hands each variant to ReadVariant, and that passes the words one by one to ReadWord.
 * The placed counts and used tiles are shared by the words of one variant and start afresh for the
 * next. A refusal travels up as nullopt with a reason, which ReadLayer files under the variant's
 * index before going on.
 */
#include "game/core/PositionFile.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/io/JsonRecord.h"
#include "game/core/LexicombObj.h"
#include "game/core/WordLayers.h"

namespace {

using Json = engine::JsonRecord::Json;
using Cell = std::pair<int, int>;

constexpr const char* kNoDocument = "not a {\"private_ad\":[...]} document";
// Longer words are cut in the reasons, so a hostile text cannot blow up a log line.
constexpr size_t kQuotedLength = 40;

std::string Quote(const std::string& word) {
    return "'" + (word.size() <= kQuotedLength ? word : word.substr(0, kQuotedLength) + "...") + "'";
}

std::string At(Cell cell) { return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")"; }

// The elements of a {"private_ad":[...]} document, or null; they live as long as the document.
const Json* Elements(const std::optional<Json>& document) {
    if (!document || !document->is_object()) return nullptr;
    const auto found = document->find("private_ad");
    return found != document->end() && found->is_array() ? &*found : nullptr;
}

bool IsInt(const Json& value) {
    // Unsigned values are compared as unsigned first: converted to a signed 64-bit integer,
    // 18446744073709551615 would turn into -1 and pass as an int.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::optional<LexicombCell> ReadCell(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto x = json.find("x");
    const auto y = json.find("y");
    const auto letter = json.find("letter");
    const auto keyWord = json.find("keyWord");
    // The order matters: every iterator is compared with end before one is dereferenced, and IsInt
    // has to pass before get<int>() below, which does not check the range itself.
    if (x == json.end() || y == json.end() || letter == json.end() || keyWord == json.end() || !IsInt(*x) || !IsInt(*y) ||
        !letter->is_string() || !keyWord->is_string()) {
        return std::nullopt;
    }
    return LexicombCell{x->get<int>(), y->get<int>(), letter->get<std::string>(), keyWord->get<std::string>(), 0};
}

// What one layer's variants are checked against.
struct LayerRules {
    // How often each word is listed.
    std::map<std::string, int> words;
    // The words in level order, for the first one a variant leaves out.
    const std::vector<std::string>& order;
    // From coordinates to the tile's index in board.cells, which is also its index in
    // board.neighbours and in a variant's used flags.
    std::map<Cell, size_t> tileAt;
    // Borrowed, like order, so the rules must not outlive the arguments of ReadLayer.
    const PositionFile::Board& board;
};

// The word's cells, or the reason they are not a word of the layer on the template; placed counts
// the words placed so far and used the tiles taken.
std::optional<std::vector<LexicombCell>> ReadWord(const std::string& text, size_t index, const LayerRules& rules,
                                                  std::map<std::string, int>& placed, std::vector<bool>& used, std::string& reason) {
    const std::string name = "word " + std::to_string(index);
    // Has to stay a local of its own, because elements points into it throughout the loop below.
    const std::optional<Json> document = engine::JsonRecord::ParseDocument(text);
    const Json* elements = Elements(document);
    if (elements == nullptr) {
        reason = name + " is " + kNoDocument;
        return std::nullopt;
    }
    if (elements->empty()) {
        reason = name + " has no cell";
        return std::nullopt;
    }
    std::vector<LexicombCell> cells;
    for (const Json& element : *elements) {
        std::optional<LexicombCell> cell = ReadCell(element);
        if (!cell) {
            // Each earlier element was pushed, so the size of cells is the index of the one that
            // failed.
            reason = "cell " + std::to_string(cells.size()) + " of " + name + " is no cell with whole x and y and text letter and keyWord";
            return std::nullopt;
        }
        cells.push_back(std::move(*cell));
    }

    // The empty array was refused above, so there is a front cell. Its keyWord stands for the
    // whole word once the loop below finds the others equal.
    const std::string& word = cells.front().keyWord;
    const std::string quoted = Quote(word);
    for (const LexicombCell& cell : cells) {
        if (cell.keyWord != word) {
            reason = name + " mixes " + quoted + " and " + Quote(cell.keyWord);
            return std::nullopt;
        }
    }
    const auto listed = rules.words.find(word);
    if (listed == rules.words.end()) {
        reason = quoted + " is not a word of the layer";
        return std::nullopt;
    }
    // The count starts at 0 and is raised before the comparison: a word listed once passes at 1
    // and is refused at 2, while a word listed twice passes at both.
    if (++placed[word] > listed->second) {
        reason = quoted + " is placed twice";
        return std::nullopt;
    }
    // Letters are code points, not bytes: "né" takes three bytes in UTF-8 but needs two cells.
    // Equal sizes also let the loop below index letters by j.
    const std::vector<std::string> letters = WordLayers::Letters(word);
    if (cells.size() != letters.size()) {
        reason = quoted + " has " + std::to_string(cells.size()) + " cells for " + std::to_string(letters.size()) + " letters";
        return std::nullopt;
    }
    for (size_t j = 0; j < cells.size(); ++j) {
        const Cell cell{cells[j].x, cells[j].y};
        if (cells[j].letter != letters[j]) {
            reason = "letter " + std::to_string(j) + " of " + quoted + " is " + Quote(cells[j].letter);
            return std::nullopt;
        }
        const auto tile = rules.tileAt.find(cell);
        if (tile == rules.tileAt.end()) {
            reason = quoted + " has a cell off the template at " + At(cell);
            return std::nullopt;
        }
        if (used[tile->second]) {
            reason = quoted + " takes the tile at " + At(cell) + ", already taken";
            return std::nullopt;
        }
        // The first cell has no predecessor and may lie on any free tile.
        if (j > 0) {
            const Cell previous{cells[j - 1].x, cells[j - 1].y};
            // The previous cell passed the template check one turn earlier, so at() finds it. Only
            // that tile's own neighbour list is consulted; a link listed just on the other side
            // does not count.
            const std::vector<size_t>& around = rules.board.neighbours[rules.tileAt.at(previous)];
            if (std::find(around.begin(), around.end(), tile->second) == around.end()) {
                reason = quoted + " jumps from " + At(previous) + " to " + At(cell) + ", which are not neighbours";
                return std::nullopt;
            }
        }
        // Marked cell by cell rather than after the word, so a word that returns to one of its own
        // tiles is refused too. Marks left by a refused word do not matter, as ReadVariant then
        // gives up the whole variant.
        used[tile->second] = true;
    }
    return cells;
}

// The variant's words, or the reason it is refused.
std::optional<std::vector<std::vector<LexicombCell>>> ReadVariant(const std::string& text, const LayerRules& rules, std::string& reason) {
    std::string notStrings;
    const std::optional<std::vector<std::string>> wordTexts = PositionFile::Strings(text, notStrings);
    if (!wordTexts) {
        reason = "its words: " + notStrings;
        return std::nullopt;
    }
    std::map<std::string, int> placed;
    std::vector<bool> used(rules.board.cells.size(), false);
    std::vector<std::vector<LexicombCell>> words;
    for (size_t w = 0; w < wordTexts->size(); ++w) {
        std::optional<std::vector<LexicombCell>> cells = ReadWord((*wordTexts)[w], w, rules, placed, used, reason);
        if (!cells) return std::nullopt;
        words.push_back(std::move(*cells));
    }
    for (const std::string& word : rules.order) {
        // ReadWord has already refused unlisted words and surplus placements, so only a shortfall
        // can remain: a word listed twice but placed once gives 1 < 2. A word never placed is
        // created here with a count of 0, and a variant without words passes only for a layer
        // without words.
        if (placed[word] < rules.words.at(word)) {
            reason = Quote(word) + " is not placed";
            return std::nullopt;
        }
    }
    return words;
}

}  // namespace

PositionFile::Board PositionFile::Board::Of(const std::vector<engine::Ref<LexicombObj>>& tiles) {
    // Empty references are dropped before indexes are given out, so both vectors count the same
    // tiles: if the second of three references is empty, the third tile gets index 1.
    std::vector<const LexicombObj*> live;
    for (const engine::Ref<LexicombObj>& tile : tiles) {
        if (tile) live.push_back(tile.Get());
    }
    Board board;
    for (const LexicombObj* tile : live) {
        board.cells.emplace_back(tile->x, tile->y);
        // The reference stays valid while it is filled, because neighbours grows again only on the
        // next turn.
        std::vector<size_t>& around = board.neighbours.emplace_back();
        for (const engine::Ref<LexicombObj>& neighbour : tile->lexicombsConnectAround) {
            const auto found = std::find(live.begin(), live.end(), neighbour.Get());
            // A neighbour that is not among the live tiles has no index and is left out.
            if (found != live.end()) around.push_back(static_cast<size_t>(found - live.begin()));
        }
    }
    return board;
}

std::optional<std::vector<std::string>> PositionFile::Strings(const std::string& text, std::string& reason) {
    const std::optional<Json> document = engine::JsonRecord::ParseDocument(text);
    const Json* elements = Elements(document);
    if (elements == nullptr) {
        reason = kNoDocument;
        return std::nullopt;
    }
    std::vector<std::string> strings;
    for (const Json& element : *elements) {
        // One element of another type refuses the whole document; the strings before it are not
        // returned.
        if (!element.is_string()) {
            reason = "element " + std::to_string(strings.size()) + " is not a string";
            return std::nullopt;
        }
        strings.push_back(element.get<std::string>());
    }
    return strings;
}

PositionFile::Layer PositionFile::ReadLayer(const std::string& text, const std::vector<std::string>& words, const Board& board) {
    Layer layer;
    // Strings writes its reason straight into fault and leaves it empty on success, which Playable
    // takes as no fault.
    const std::optional<std::vector<std::string>> variants = Strings(text, layer.fault);
    if (!variants) return layer;
    if (variants->empty()) {
        layer.fault = "it holds no variant";
        return layer;
    }
    LayerRules rules{{}, words, {}, board};
    // The counts are the placements each variant must reach exactly; a word listed twice gets 2.
    for (const std::string& word : words) ++rules.words[word];
    // The first tile of a cell counts, as the board finds tiles.
    for (size_t i = 0; i < board.cells.size(); ++i) rules.tileAt.emplace(board.cells[i], i);
    for (size_t v = 0; v < variants->size(); ++v) {
        std::string reason;
        std::optional<std::vector<std::vector<LexicombCell>>> cells = ReadVariant((*variants)[v], rules, reason);
        if (cells) {
            layer.variants.push_back(Variant{(*variants)[v], std::move(*cells)});
        } else {
            // The empty entry keeps later variants at their stored index. If the second of three
            // is refused, variants holds a value, nullopt and a value, and refusals holds one
            // entry for variant 1.
            layer.variants.emplace_back();
            layer.refusals.push_back({v, reason});
        }
    }
    return layer;
}

PositionFile::File PositionFile::Read(const std::string& text, const std::vector<std::vector<std::string>>& layers, const Board& board) {
    File file;
    const std::optional<std::vector<std::string>> layerTexts = Strings(text, file.fault);
    if (!layerTexts) return file;
    // The layers of words set the count, not the file: with three layers and two strings, layer 2
    // is "missing"; with four strings, the last is not read.
    for (size_t i = 0; i < layers.size(); ++i) {
        if (i < layerTexts->size()) {
            file.layers.push_back(ReadLayer((*layerTexts)[i], layers[i], board));
        } else {
            file.layers.push_back(Layer{"missing", {}, {}});
        }
    }
    return file;
}
