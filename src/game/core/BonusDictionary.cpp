/*
 * Turns a word list into one sorted block of text plus the offset of each word, and answers
 * lookups by binary search. Parse builds both parts together, and they must stay in step, since
 * WordAt finds a word by its offset and the newline after it. Contains and StartsAWord both go
 * through LowerBound, so their answers hold only while the words stay in byte order.
 */
#include "game/core/BonusDictionary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

bool IsWord(std::string_view line) {
    // "CAT" passes; "AT", "Cat" and "CAT " with its trailing space do not.
    return line.size() >= BonusDictionary::kMinLetters && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

BonusDictionary BonusDictionary::Parse(std::string_view text) {
    BonusDictionary dictionary;
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Without a further '\n' find gives npos, so the end becomes the text's size and the last
        // line needs no line break.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (IsWord(line)) {
            // The views point into the caller's text, which must stay alive until the words are
            // appended below.
            words.push_back(line);
        } else {
            ++dictionary.refusedLines_;
        }
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    dictionary.starts_.reserve(words.size());
    for (const std::string_view word : words) {
        dictionary.starts_.push_back(static_cast<std::uint32_t>(dictionary.text_.size()));
        dictionary.text_.append(word);
        dictionary.text_.push_back('\n');
    }
    dictionary.text_.shrink_to_fit();
    return dictionary;
}

const BonusDictionary& BonusDictionary::Shipped() {
    static const BonusDictionary shipped = [] {
        BonusDictionary read = Parse(engine::Resources::LoadText(kResource).value_or(""));
        if (read.WordCount() == 0) engine::Log::Error("BonusDictionary: no words in '" + std::string(kResource) + "'");
        if (read.RefusedLines() > 0) {
            engine::Log::Warning("BonusDictionary: " + std::to_string(read.RefusedLines()) + " lines that are no word left out of '" +
                                 std::string(kResource) + "'");
        }
        return read;
    }();
    return shipped;
}

bool BonusDictionary::Contains(std::string_view word) const {
    const size_t at = LowerBound(word);
    return at < starts_.size() && WordAt(at) == word;
}

bool BonusDictionary::StartsAWord(std::string_view prefix) const {
    const size_t at = LowerBound(prefix);
    // No word with the prefix sorts before the prefix itself, so the first candidate decides: with
    // CAR and CAT stored, "CA" lands on CAR.
    return at < starts_.size() && WordAt(at).starts_with(prefix);
}

size_t BonusDictionary::LowerBound(std::string_view word) const {
    size_t low = 0;
    size_t high = starts_.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (WordAt(middle) < word) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::string_view BonusDictionary::WordAt(size_t index) const {
    const size_t start = starts_[index];
    return std::string_view(text_).substr(start, text_.find('\n', start) - start);
}
