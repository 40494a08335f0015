#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The words a board may spell beside its level's own for the bonus jar, read from the build's
// dictionary (tools/bonus_words): one word a line, capitals A to Z, at least kMinLetters of them.
// Held as one text with the start of each word, in alphabetical order, for a binary search.
class BonusDictionary {
public:
    static constexpr const char* kResource = "bonus_words";
    static constexpr size_t kMinLetters = 3;

    // The words of text; any other line is left out and counted, and the words are sorted, each once.
    static BonusDictionary Parse(std::string_view text);
    // The shipped dictionary, read on first use; missing or empty, it is logged as an error once
    // and no word is a bonus word.
    static const BonusDictionary& Shipped();

    bool Contains(std::string_view word) const;
    // Some word begins with prefix (the empty prefix included).
    bool StartsAWord(std::string_view prefix) const;
    size_t WordCount() const { return starts_.size(); }
    int RefusedLines() const { return refusedLines_; }
    // The bytes the words take in memory.
    size_t MemoryBytes() const { return text_.capacity() + starts_.capacity() * sizeof(std::uint32_t); }

private:
    std::string_view WordAt(size_t index) const;
    // The index of the first word not before word: WordCount() when there is none.
    size_t LowerBound(std::string_view word) const;

    // The words in order, each ended by '\n'.
    std::string text_;
    std::vector<std::uint32_t> starts_;
    int refusedLines_ = 0;
};
