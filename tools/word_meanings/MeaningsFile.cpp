#include "word_meanings/MeaningsFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

MeaningsFile MeaningsFile::Make(const std::vector<std::string>& words, const WordNet& wordnet) {
    std::vector<std::string> sorted = words;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    MeaningsFile file;
    for (std::string& word : sorted) {
        std::vector<Sense> senses = wordnet.Meanings(word);
        file.words_.push_back({std::move(word), std::move(senses)});
    }
    return file;
}

std::set<std::string> MeaningsFile::ReadExceptions(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::set<std::string> exceptions;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && !line.starts_with('#')) exceptions.insert(line);
    }
    return exceptions;
}

std::vector<std::string> MeaningsFile::Missing() const {
    std::vector<std::string> missing;
    for (const WordMeanings& entry : words_) {
        if (entry.senses.empty()) missing.push_back(entry.word);
    }
    return missing;
}

std::vector<std::string> MeaningsFile::ExceptionFaults(const std::set<std::string>& exceptions) const {
    const std::vector<std::string> missing = Missing();
    std::vector<std::string> faults;
    for (const std::string& word : missing) {
        if (!exceptions.contains(word)) faults.push_back("'" + word + "' has no meaning in WordNet and is not on the exceptions list");
    }
    for (const std::string& word : exceptions) {
        if (std::binary_search(missing.begin(), missing.end(), word)) continue;
        const bool themeWord = std::any_of(words_.begin(), words_.end(), [&](const WordMeanings& entry) { return entry.word == word; });
        faults.push_back("exception '" + word + "' " + (themeWord ? "has a meaning" : "is no theme word"));
    }
    return faults;
}

std::string MeaningsFile::Text() const {
    std::string text;
    for (const WordMeanings& entry : words_) {
        for (const Sense& sense : entry.senses) {
            text.append(entry.word).append(1, '\t').append(1, sense.pos).append(1, '\t');
            text.append(sense.definition).append(1, '\t').append(sense.example).append(1, '\n');
        }
    }
    return text;
}
