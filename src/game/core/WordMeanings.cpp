/*
 * Turns tab-separated text into a map from lower-cased word to its senses and answers lookups in
 * it. Parse stores under the lowered word and Find lowers its argument in the same way, so both
 * must keep the same folding. Shipped parses the game's resource once and hands out that one
 * object.
 */
#include "game/core/WordMeanings.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

// Folds A to Z only; the bytes of other UTF-8 letters pass unchanged, so "É" and "é" stay
// different keys.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The name of a part of speech code, or null for an unknown code.
const char* PartOfSpeech(std::string_view code) {
    if (code == "n") return "noun";
    if (code == "v") return "verb";
    if (code == "a") return "adjective";
    if (code == "r") return "adverb";
    return nullptr;
}

}  // namespace

WordMeanings WordMeanings::Parse(std::string_view text) {
    WordMeanings meanings;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) continue;
        std::array<std::string_view, 4> fields;
        size_t count = 0;
        for (; count < fields.size() && !line.empty(); ++count) {
            // The fourth field takes the rest of the line, further tabs included.
            const size_t tab = count + 1 < fields.size() ? line.find('\t') : std::string_view::npos;
            fields[count] = line.substr(0, tab);
            line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
        }
        const char* partOfSpeech = PartOfSpeech(fields[1]);
        // The example may be missing: "run\tv\tmove fast" gives count 3 and passes, while "run\tv"
        // stops at 2 and is refused.
        if (count < 3 || fields[0].empty() || fields[2].empty() || partOfSpeech == nullptr) {
            ++meanings.refusedLines_;
            continue;
        }
        meanings.senses_[Lower(fields[0])].push_back({partOfSpeech, std::string(fields[2]), std::string(fields[3])});
    }
    return meanings;
}

const WordMeanings& WordMeanings::Shipped() {
    static const WordMeanings shipped = [] {
        WordMeanings read = Parse(engine::Resources::LoadText(kResource).value_or(""));
        if (read.WordCount() == 0) engine::Log::Error("WordMeanings: no meanings in '" + std::string(kResource) + "'");
        if (read.RefusedLines() > 0) {
            engine::Log::Warning("WordMeanings: " + std::to_string(read.RefusedLines()) + " malformed lines left out of '" +
                                 std::string(kResource) + "'");
        }
        return read;
    }();
    return shipped;
}

const std::vector<WordSense>& WordMeanings::Find(std::string_view word) const {
    // Static, so the reference returned for an unknown word outlives the call.
    static const std::vector<WordSense> none;
    const auto it = senses_.find(Lower(word));
    return it == senses_.end() ? none : it->second;
}
