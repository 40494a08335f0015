#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "word_meanings/WordNet.h"

struct WordMeanings {
    std::string word;
    std::vector<Sense> senses;  // empty when WordNet lacks the word
};

// The meanings of every theme word, as the game ships them: one line per sense, words in
// alphabetical order, each word's senses most common first, the fields separated by tabs:
// "word\tpos\tdefinition\texample\n" (example empty when the sense has none).
class MeaningsFile {
public:
    // Each word once, however often words repeats it.
    static MeaningsFile Make(const std::vector<std::string>& words, const WordNet& wordnet);

    // The reviewed words allowed to ship without a meaning: one word per line; blank lines and
    // lines starting with '#' are skipped. Throws std::runtime_error if unreadable.
    static std::set<std::string> ReadExceptions(const std::filesystem::path& path);

    const std::vector<WordMeanings>& Words() const { return words_; }
    std::vector<std::string> Missing() const;  // the words without a meaning, in order
    // One line per fault: a word without a meaning that exceptions lacks, or an exception that is
    // not such a word (a word that has a meaning, or is no theme word).
    std::vector<std::string> ExceptionFaults(const std::set<std::string>& exceptions) const;
    std::string Text() const;

private:
    std::vector<WordMeanings> words_;
};
