#pragma once

#include <filesystem>
#include <map>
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

    // The reviewed meanings of the words WordNet lacks, one per line: "word | pos | definition |
    // example", the example optional; blank lines and lines starting with '#' are skipped. Throws
    // std::runtime_error, naming the line, if the file is unreadable or a line is not in that form.
    static std::map<std::string, Sense> ReadExceptions(const std::filesystem::path& path);

    const std::vector<WordMeanings>& Words() const { return words_; }
    std::vector<std::string> Missing() const;  // the words without a meaning, in order
    // One line per fault: a word without a meaning that exceptions lacks, or an exception that is
    // not such a word (a word that has a meaning, or is no theme word).
    std::vector<std::string> ExceptionFaults(const std::map<std::string, Sense>& exceptions) const;
    // Gives each word without a meaning its sense from exceptions, if there is one.
    void Supply(const std::map<std::string, Sense>& exceptions);
    std::string Text() const;

private:
    std::vector<WordMeanings> words_;
};
