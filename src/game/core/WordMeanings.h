#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One meaning of a word: its part of speech, its definition and an example of its use (may be empty).
struct WordSense {
    std::string partOfSpeech;
    std::string definition;
    std::string example;

    bool operator==(const WordSense&) const = default;
};

// The meanings the game ships for its words, read from the build's meanings file: one line per
// sense, "word\tpos\tdefinition\texample", pos one of n, v, a, r (noun, verb, adjective, adverb).
class WordMeanings {
public:
    static constexpr const char* kResource = "meanings";

    // The lines in that form; any other line is left out and counted.
    static WordMeanings Parse(std::string_view text);
    // The shipped file, read on first use; missing or empty, it is logged as an error once and
    // every word has no meaning.
    static const WordMeanings& Shipped();

    // The senses of word in any case, most common first; empty when it has none.
    const std::vector<WordSense>& Find(std::string_view word) const;
    size_t WordCount() const { return senses_.size(); }
    int RefusedLines() const { return refusedLines_; }

private:
    std::map<std::string, std::vector<WordSense>, std::less<>> senses_;
    int refusedLines_ = 0;
};
