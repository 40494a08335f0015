/*
 * Matches a level's stored JSON text to its word list and turns the result back into text. Read
 * starts from one blank record per listed word, lets each claim a stored record, and then reads
 * the layer variants and the bonus words from the same document. The helpers return a usable value
 * even for bad input and append a short note to the shared fixes list, so a caller can tell
 * repaired progress from intact progress. ToJson writes the same members and leaves out the
 * optional ones when they hold nothing but defaults.
 */
#include "game/core/LevelProgress.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/io/JsonRecord.h"
#include "game/core/JsonArray.h"
#include "game/core/WordLayers.h"

namespace {

using Json = engine::JsonRecord::Json;

// Words named in one fix at most; the rest are counted.
constexpr size_t kNamedAtMost = 8;

std::string Quoted(const std::string& word) { return "'" + word + "'"; }

// "what A, B and 3 more".
std::string Listed(const std::string& what, const std::vector<std::string>& names) {
    // With ten names the first eight are spelled out and the text ends in " and 2 more"; with
    // eight or fewer there is no tail.
    std::string text = what;
    for (size_t i = 0; i < names.size() && i < kNamedAtMost; ++i) text += (i == 0 ? " " : ", ") + names[i];
    if (names.size() > kNamedAtMost) text += " and " + std::to_string(names.size() - kNamedAtMost) + " more";
    return text;
}

// One element of the stored array: the record read tolerantly, and its raw ranged members.
struct StoredRecord {
    // Stays false for an array element that is not an object, which can then never be matched and
    // is reported as dropped.
    bool isRecord = false;
    WordData record;
    // Points into the parsed document, null when the member is absent. The raw value is needed
    // beside record because the tolerant read no longer shows whether the stored one had the wrong
    // type or range.
    const Json* hintShow = nullptr;
    const Json* completed = nullptr;
    bool taken = false;
};

const Json* Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() ? &*found : nullptr;
}

// The stored hintShow within 0 ... letters; anything but a whole number reads as 0.
int HintShowWithin(const Json& stored, int letters) {
    // The bound is applied in 64 bits before the cast, so a huge stored number becomes letters
    // instead of wrapping to some other int. Non-negative numbers parse as unsigned, so the signed
    // branch below mainly catches negatives, which become 0.
    if (stored.is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(stored.get<std::uint64_t>(), letters));
    if (stored.is_number_integer()) return static_cast<int>(std::clamp<std::int64_t>(stored.get<std::int64_t>(), 0, letters));
    return 0;
}

// Takes the stored record's progress into the list's record, noting what had to be fixed.
void TakeProgress(const StoredRecord& stored, WordData& record, std::vector<std::string>& fixes) {
    if (stored.hintShow != nullptr) {
        record.hintShow = HintShowWithin(*stored.hintShow, static_cast<int>(WordLayers::Letters(record.word).size()));
        // The type is tested before the value so that 2.0 or "2" gets its own message. For a
        // three-letter word a stored 5 is read as 3 and a stored -1 as 0, each with the second
        // message.
        if (!stored.hintShow->is_number_integer()) {
            fixes.push_back("hintShow of " + Quoted(record.word) + " is not a whole number, read as 0");
        } else if (*stored.hintShow != Json(record.hintShow)) {
            fixes.push_back("hintShow " + stored.hintShow->dump() + " of " + Quoted(record.word) + " read as " +
                            std::to_string(record.hintShow));
        }
    }
    if (stored.completed != nullptr) {
        record.completed = stored.completed->is_boolean() && stored.completed->get<bool>();
        if (!stored.completed->is_boolean()) {
            fixes.push_back("completed of " + Quoted(record.word) + " is not true or false, read as false");
        }
    }
}

// The stored array's elements; nullopt when the text is not a progress record.
std::optional<std::vector<StoredRecord>> StoredRecords(const std::optional<Json>& document) {
    if (!document || !document->is_object()) return std::nullopt;
    const Json* array = Member(*document, "private_ad");
    // A missing array is an empty one, as the tolerant reader takes it.
    if (array == nullptr) return std::vector<StoredRecord>{};
    if (!array->is_array()) return std::nullopt;
    // One slot per array element, so a slot's index is its stored position; Read relies on that to
    // notice a changed order.
    std::vector<StoredRecord> stored(array->size());
    for (size_t i = 0; i < array->size(); ++i) {
        const Json& element = (*array)[i];
        if (!element.is_object()) continue;
        stored[i].isRecord = true;
        engine::JsonRecord::FromJson(element, stored[i].record);
        stored[i].hintShow = Member(element, "hintShow");
        stored[i].completed = Member(element, "completed");
    }
    return stored;
}

constexpr const char* kLayerVariants = "layerVariants";

// The board layers the words make.
size_t LayersOf(const std::vector<WordData>& records) {
    // Split takes shared records, so it is given copies and the progress records themselves are
    // not shared out.
    std::vector<std::shared_ptr<WordData>> words;
    words.reserve(records.size());
    for (const WordData& record : records) words.push_back(std::make_shared<WordData>(record));
    return WordLayers::Split(words).allWordsInLevel.size();
}

// The stored whole number if it lies within 0 ... count - 1.
std::optional<int> IndexWithin(const Json& stored, int count) {
    // Ruling out count <= 0 first also keeps the conversion of count to unsigned below from
    // turning a negative into a huge limit.
    if (!stored.is_number_integer() || count <= 0) return std::nullopt;
    if (stored.is_number_unsigned()) {
        const std::uint64_t index = stored.get<std::uint64_t>();
        if (index >= static_cast<std::uint64_t>(count)) return std::nullopt;
        return static_cast<int>(index);
    }
    const std::int64_t index = stored.get<std::int64_t>();
    if (index < 0 || index >= count) return std::nullopt;
    return static_cast<int>(index);
}

// The stored variant of each layer the words make, fixed into 0 ... variants - 1.
std::vector<int> ReadLayerVariants(const Json& document, size_t layers, int variants, std::vector<std::string>& fixes) {
    const Json* stored = Member(document, kLayerVariants);
    if (stored == nullptr) return {};
    if (!stored->is_array()) {
        fixes.push_back(std::string(kLayerVariants) + " is not an array, every layer read as variant 0");
        return {};
    }
    std::vector<int> read;
    // Stops at the shorter of the two. A stored array with fewer entries than layers is no fault,
    // since the missing layers play variant 0.
    for (size_t layer = 0; layer < stored->size() && layer < layers; ++layer) {
        const Json& variant = (*stored)[layer];
        const std::optional<int> index = IndexWithin(variant, variants);
        if (!variant.is_number_integer()) {
            fixes.push_back("variant of layer " + std::to_string(layer) + " is not a whole number, read as 0");
        } else if (!index) {
            fixes.push_back("variant " + variant.dump() + " of layer " + std::to_string(layer) + " read as 0");
        }
        // A refused entry is still pushed, as 0, because the position in the list is the layer
        // number. With three layers of five variants, [1, 7, "a"] gives 1, 0, 0 and two fixes.
        read.push_back(index.value_or(0));
    }
    if (stored->size() > layers) {
        fixes.push_back("variants of " + std::to_string(stored->size() - layers) + " layers past the level's " + std::to_string(layers) +
                        " dropped");
    }
    return read;
}

constexpr const char* kBonusWords = "bonusWords";

// The stored bonus words, each once and none of them a word of the list.
std::vector<std::string> ReadBonusWords(const Json& document, const std::vector<std::string>& words, std::vector<std::string>& fixes) {
    const Json* stored = Member(document, kBonusWords);
    if (stored == nullptr) return {};
    if (!stored->is_array()) {
        fixes.push_back(std::string(kBonusWords) + " is not an array, read as none");
        return {};
    }
    std::vector<std::string> read;
    std::vector<std::string> dropped;
    for (const Json& element : *stored) {
        if (!element.is_string()) {
            dropped.push_back("a value that is no word");
            continue;
        }
        const std::string& word = element.get_ref<const std::string&>();
        // The first occurrence wins. For a list holding "cat", the stored ["act", "cat", "act"]
        // gives "act" alone and reports 'cat' and 'act' as dropped.
        const bool listed = std::find(words.begin(), words.end(), word) != words.end();
        if (listed || std::find(read.begin(), read.end(), word) != read.end()) {
            dropped.push_back(Quoted(word));
        } else {
            read.push_back(word);
        }
    }
    if (!dropped.empty()) fixes.push_back(Listed("bonus words dropped", dropped));
    return read;
}

}  // namespace

LevelProgress LevelProgress::Read(const std::string& text, const std::vector<std::string>& words, int variantsPerLayer) {
    LevelProgress progress;
    progress.records.reserve(words.size());
    // The records come from the list and not from the text, so both early returns below already
    // hold a complete set of words not yet found.
    for (const std::string& word : words) progress.records.push_back(WordData{word, 0, false});
    if (text.empty()) return progress;
    // The document outlives the raw members the stored records point into.
    const std::optional<Json> document = engine::JsonRecord::ParseDocument(text);
    std::optional<std::vector<StoredRecord>> stored = StoredRecords(document);
    if (!stored) {
        progress.fixes.push_back("unreadable, read as no progress");
        return progress;
    }

    // Despite its name, taken collects the fixes made to single values; they are held back so that
    // the notes on dropped, added and reordered records come first.
    std::vector<std::string> added;
    std::vector<std::string> taken;
    bool reordered = false;
    std::optional<size_t> lastTaken;
    for (WordData& record : progress.records) {
        // Skipping taken records lets a word listed twice claim two stored records. If only one is
        // stored, the second listing counts as added.
        const auto match = std::find_if(stored->begin(), stored->end(), [&record](const StoredRecord& s) {
            return s.isRecord && !s.taken && s.record.word == record.word;
        });
        if (match == stored->end()) {
            added.push_back(Quoted(record.word));
            continue;
        }
        match->taken = true;
        const auto at = static_cast<size_t>(match - stored->begin());
        // For a list a, b stored as b, a, the first word takes index 1 and the second index 0; the
        // step backwards marks the order as changed.
        if (lastTaken && at < *lastTaken) reordered = true;
        lastTaken = at;
        TakeProgress(*match, record, taken);
    }
    std::vector<std::string> dropped;
    for (const StoredRecord& s : *stored) {
        if (!s.taken) dropped.push_back(s.isRecord ? Quoted(s.record.word) : "a value that is no record");
    }

    if (!dropped.empty()) progress.fixes.push_back(Listed("dropped", dropped));
    if (!added.empty()) progress.fixes.push_back(Listed("added", added));
    if (reordered) progress.fixes.push_back("put back in the list's order");
    progress.fixes.insert(progress.fixes.end(), taken.begin(), taken.end());
    // The document is known to be an object here, because StoredRecords gives nothing for any
    // other kind.
    progress.layerVariants = ReadLayerVariants(*document, LayersOf(progress.records), variantsPerLayer, progress.fixes);
    progress.bonusWords = ReadBonusWords(*document, words, progress.fixes);
    return progress;
}

std::string LevelProgress::ToJson() const {
    Json document = engine::JsonRecord::ToJson(JsonArray::Wrapper<WordData>{records});
    // Variants 0, 0 are left out, while 0, 2 is stored whole so that each entry keeps its layer's
    // index.
    if (std::any_of(layerVariants.begin(), layerVariants.end(), [](int variant) { return variant != 0; })) {
        document[kLayerVariants] = layerVariants;
    }
    if (!bonusWords.empty()) document[kBonusWords] = bonusWords;
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw, so one bad word
    // cannot stop the progress from being stored.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}
