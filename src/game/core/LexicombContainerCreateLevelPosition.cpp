/*
 * Lays a layer's words out on its template by random walks over neighbouring tiles and turns
 * accepted results into strings. MakeLevelPosition takes the words from the layer beside it,
 * chains tiles for them in lexicombsInLevel_, drops the attempt if FormsIslands finds separate
 * groups, and otherwise stores what BuildVariant returns. Setup must run before a new set of
 * words, because the variants, their count and the refusal over a repeated word carry over between
 * calls. Callers stop once LoadBoardSuccess is set; a further call could add another variant and
 * report again.
 */
#include "game/core/LexicombContainerCreateLevelPosition.h"

#include <algorithm>
#include <cstdio>
#include <cstddef>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/core/LexicombCell.h"
#include "game/core/ListExtensions.h"
#include "game/core/WordLayers.h"

namespace {

// A float in the general format with seven significant digits and an upper-case exponent:
// 30 -> "30", 100.0f / 3 -> "33.33333".
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

// A word text the list holds twice, or empty.
std::string RepeatedWord(const std::vector<std::shared_ptr<WordData>>& words) {
    std::set<std::string> seen;
    for (const std::shared_ptr<WordData>& word : words) {
        if (!seen.insert(word->word).second) return word->word;
    }
    return {};
}

void Remove(std::vector<engine::Ref<LexicombObj>>& tiles, const LexicombObj* tile) {
    // Tiles are compared by address. A tile missing from the pool is no error: a chain may step
    // onto a template tile beyond the first N, which the pool did not hold.
    const auto found = std::find_if(tiles.begin(), tiles.end(), [tile](const engine::Ref<LexicombObj>& t) { return t.Get() == tile; });
    if (found != tiles.end()) tiles.erase(found);
}

}  // namespace

LexicombContainer* LexicombContainerCreateLevelPosition::GetLexicombContainer() {
    if (!lexicombContainer_) lexicombContainer_ = gameObject->GetComponent<LexicombContainer>();
    return lexicombContainer_.Get();
}

void LexicombContainerCreateLevelPosition::Setup() {
    // The callback and the cached layer survive, so a listener set before Setup still hears the
    // report.
    gridCellsData_.clear();
    jsonData.clear();
    countCreateBoardSuccess_ = 0;
    LoadBoardSuccess = false;
    cannotLayOut_ = false;
}

void LexicombContainerCreateLevelPosition::MakeLevelPosition() {
    LexicombContainer* container = GetLexicombContainer();
    const GameManager* session = GameManager::Instance();
    if (container == nullptr || session == nullptr) {
        engine::Log::Error("LexicombContainerCreateLevelPosition: needs a board layer beside it and a game session");
        return;
    }
    if (cannotLayOut_) return;
    const std::vector<std::shared_ptr<WordData>>& words = container->GetWordData();
    // Chains are kept by word text, so two equal words would share one entry and emplace would
    // drop the second chain.
    if (const std::string repeated = RepeatedWord(words); !repeated.empty()) {
        engine::Log::Error("LexicombContainerCreateLevelPosition: the word '" + repeated + "' is twice in one layer; the layer cannot be laid out");
        cannotLayOut_ = true;
        return;
    }
    const int total = session->TOTAL_SHUFFLE_GIRD_ONE_LEVEL;
    lexicombsInLevel_.clear();
    lexicombObjsMakePosition_.clear();

    std::vector<std::vector<std::string>> letters;
    size_t letterCount = 0;
    for (const std::shared_ptr<WordData>& word : words) {
        letters.push_back(WordLayers::Letters(word->word));
        letterCount += letters.back().size();
    }
    const std::vector<engine::Ref<LexicombObj>>& tiles = container->lexicombObjs;
    // The smaller count keeps the end iterator within the template: 12 letters on 19 tiles give a
    // pool of 12, 30 letters give 19.
    lexicombObjsMakePosition_.assign(tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(std::min(letterCount, tiles.size())));
    ListExtensions::Shuffle(lexicombObjsMakePosition_);
    for (const engine::Ref<LexicombObj>& tile : lexicombObjsMakePosition_) {
        if (tile) tile->SetHasWord(false);
    }

    for (size_t w = 0; w < words.size(); ++w) {
        // A word without letters takes no tile.
        if (letters[w].empty()) {
            // The empty entry is needed because BuildVariant looks the word up with at(), which
            // throws on a missing key.
            lexicombsInLevel_.emplace(words[w]->word, std::vector<engine::Ref<LexicombObj>>{});
            continue;
        }
        // The pool only runs dry on a template with fewer tiles than the layer has letters.
        LexicombObj* tile = lexicombObjsMakePosition_.empty() ? nullptr : lexicombObjsMakePosition_.front().Get();
        if (tile == nullptr) {
            LogProgress(total);
            return;
        }
        tile->SetHasWord(true);
        lexicombObjsMakePosition_.erase(lexicombObjsMakePosition_.begin());
        std::vector<engine::Ref<LexicombObj>> chain{tile};
        for (size_t j = 1; j < letters[w].size(); ++j) {
            const std::vector<LexicombObj*> free = tile->GetRemainLexicombConnect();
            if (free.empty()) {
                LogProgress(total);
                return;
            }
            // The upper bound is n - 1, exclusive: the last free neighbour is taken only when it
            // is the only one.
            tile = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size()) - 1))];
            tile->SetHasWord(true);
            Remove(lexicombObjsMakePosition_, tile);
            chain.push_back(tile);
        }
        lexicombsInLevel_.emplace(words[w]->word, std::move(chain));
    }
    // An attempt that gets here has a full chain for each word; the early returns above leave
    // lexicombsInLevel_ partial, and the next attempt clears it.
    if (FormsIslands()) {
        LogProgress(total);
        return;
    }

    gridCellsData_.push_back(BuildVariant(*container));
    ++countCreateBoardSuccess_;
    if (countCreateBoardSuccess_ < total) return;
    jsonData = JsonArray::ToJson(gridCellsData_);
    if (session->GetMakeLevelPosition()) engine::Log::Info("json " + jsonData);
    // jsonData is complete when the listener runs, but LoadBoardSuccess rises only after the
    // listener returns.
    if (onLoadBoardSuccess) onLoadBoardSuccess();
    LoadBoardSuccess = true;
}

bool LexicombContainerCreateLevelPosition::FormsIslands() const {
    // Each tile of the attempt by the word that holds it, and each word's group: a word joins the
    // group of every word one of its tiles neighbours.
    std::map<const LexicombObj*, size_t> owner;
    std::vector<size_t> group;
    for (const auto& [word, chain] : lexicombsInLevel_) {
        if (chain.empty()) continue;
        // Before the push, group.size() is the index this word is about to get, so its tiles point
        // at its own entry.
        for (const engine::Ref<LexicombObj>& tile : chain) owner[tile.Get()] = group.size();
        group.push_back(group.size());
    }
    const auto root = [&group](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    // Starts at one group per word with tiles and drops by one per merge: for three words, A
    // beside B gives 2, then C beside B gives 1, so the layout passes. Without any tiles the count
    // is 0, which passes too.
    size_t groups = group.size();
    for (const auto& [tile, word] : owner) {
        for (const engine::Ref<LexicombObj>& neighbour : tile->lexicombsConnectAround) {
            const auto other = owner.find(neighbour.Get());
            // Skips neighbours outside the attempt and those already in the same group, tiles of
            // the same word included; counting such a pair would make groups too small.
            if (other == owner.end() || root(other->second) == root(word)) continue;
            group[root(other->second)] = root(word);
            --groups;
        }
    }
    return groups > 1;
}

void LexicombContainerCreateLevelPosition::LogProgress(int total) const {
    // A layout made at play time stays quiet about its attempts.
    const GameManager* session = GameManager::Instance();
    if (session == nullptr || !session->GetMakeLevelPosition()) return;
    // One variant of 3 gives 33.33333%; without the float casts the integer division would give 0.
    engine::Log::Info("Proccess : " + FloatText(static_cast<float>(countCreateBoardSuccess_) / static_cast<float>(total) * 100.0f) +
                      "%");
}

std::string LexicombContainerCreateLevelPosition::BuildVariant(const LexicombContainer& container) const {
    const std::vector<engine::Ref<LexicombObj>>& tiles = container.lexicombObjs;
    std::vector<std::string> wordStrings;
    for (const std::shared_ptr<WordData>& word : container.GetWordData()) {
        const std::vector<engine::Ref<LexicombObj>>& chain = lexicombsInLevel_.at(word->word);
        const std::vector<std::string> letters = WordLayers::Letters(word->word);
        std::vector<LexicombCell> cells;
        for (size_t j = 0; j < letters.size(); ++j) {
            const LexicombObj* tile = chain[j].Get();
            // The distance from the start of the template's list is the tile's index, so a stored
            // layout depends on the order of lexicombObjs.
            const auto index = std::find(tiles.begin(), tiles.end(), tile) - tiles.begin();
            cells.push_back({tile->x, tile->y, letters[j], word->word, static_cast<int>(index)});
        }
        // Strings are nested: the cells of a word become one string, the words' strings become the
        // variant, and the variants become jsonData.
        wordStrings.push_back(JsonArray::ToJson(cells));
    }
    return JsonArray::ToJson(wordStrings);
}
