/*
 * Splits a gloss into its definition and one fitting example. Parse cuts the text at the first
 * quoted example, then walks the quoted parts one pair of marks at a time and keeps the shortest
 * that Shows accepts for the word's stem.
 */
#include "word_meanings/Gloss.h"

#include <algorithm>

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" ;");
    return last < first ? std::string_view{} : text.substr(first, last - first + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Bytes from 0x80 up count as letters, so a match cannot begin just after an accented letter
// inside a word.
bool IsLetter(char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z') || static_cast<unsigned char>(c) >= 0x80; }

// The stem must start a word: "walk" is found in "She walked" but not in "sidewalk", where a
// letter stands before it.
bool Shows(std::string_view example, std::string_view stem) {
    for (std::size_t at = 0; at + stem.size() <= example.size(); ++at) {
        if (at > 0 && IsLetter(example[at - 1])) continue;
        std::size_t i = 0;
        while (i < stem.size() && Lower(example[at + i]) == Lower(stem[i])) ++i;
        if (i == stem.size()) return true;
    }
    return false;
}

}  // namespace

Gloss Gloss::Parse(std::string_view text, std::string_view word) {
    const std::string_view stem = word.substr(0, std::min(word.size(), kStemLetters));
    text = Trimmed(text);
    // A gloss that opens with a quote has an empty definition. With npos, substr below takes the
    // whole text as the definition.
    const std::size_t examplesAt = text.starts_with('"') ? 0 : text.find("; \"");
    Gloss gloss;
    gloss.definition = Trimmed(text.substr(0, examplesAt));
    if (examplesAt == std::string_view::npos) {
        return gloss;
    }
    std::string_view rest = text.substr(examplesAt);
    for (std::size_t open = rest.find('"'); open != std::string_view::npos; open = rest.find('"')) {
        const std::size_t close = rest.find('"', open + 1);
        // A quote without a partner ends the search; the examples before it still count.
        if (close == std::string_view::npos) break;
        const std::string_view example = Trimmed(rest.substr(open + 1, close - open - 1));
        // The strict comparison keeps the earlier of two examples of equal length.
        if (!example.empty() && Shows(example, stem) && (gloss.example.empty() || example.size() < gloss.example.size())) {
            gloss.example = example;
        }
        rest.remove_prefix(close + 1);
    }
    return gloss;
}
