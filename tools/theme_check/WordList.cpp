/*
 * Builds a map from word to band out of text files and answers lookups from it. Both readers trim
 * each line and hand what is left to Add, which settles duplicates. The scowl reader lets only a-z
 * words through, while the plain one keeps each non-blank line as written, so a lookup there has
 * to match its exact spelling and case.
 */
#include "theme_check/WordList.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::array kScowlVariants = {"english-words.", "american-words."};

std::ifstream OpenOrThrow(const std::filesystem::path& path) {
    // Binary mode does no line-end translation, so a '\r' from a CRLF file stays in the line until
    // StripLineEnd removes it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return in;
}

void StripLineEnd(std::string& line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.pop_back();
    }
}

bool IsLowercaseAscii(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

WordList WordList::FromScowl(const std::filesystem::path& dir) {
    WordList list;
    for (const int band : kBands) {
        for (const char* variant : kScowlVariants) {
            std::ifstream in = OpenOrThrow(dir / (variant + std::to_string(band)));
            std::string line;
            while (std::getline(in, line)) {
                StripLineEnd(line);
                // Folding has to come before the filter, which rejects apostrophes: "cat's" is
                // added as "cat", and a bare "'s" becomes empty and is dropped.
                if (line.ends_with("'s")) {
                    line.resize(line.size() - 2);
                }
                if (IsLowercaseAscii(line)) {
                    list.Add(std::move(line), band);
                }
            }
        }
    }
    return list;
}

WordList WordList::FromFile(const std::filesystem::path& path) {
    WordList list;
    std::ifstream in = OpenOrThrow(path);
    std::string line;
    while (std::getline(in, line)) {
        StripLineEnd(line);
        if (!line.empty()) {
            list.Add(std::move(line));
        }
    }
    return list;
}

void WordList::Add(std::string word, int band) {
    const auto [it, added] = bands_.emplace(std::move(word), band);
    // Band 0 never replaces a real band, but a real band replaces 0: 35 then 20 leaves 20, 20 then
    // 35 leaves 20, 0 then 50 leaves 50.
    if (!added && band > 0 && (it->second == 0 || band < it->second)) it->second = band;
}

bool WordList::Contains(std::string_view word) const { return bands_.contains(std::string(word)); }

int WordList::Band(std::string_view word) const {
    const auto it = bands_.find(std::string(word));
    return it == bands_.end() ? 0 : it->second;
}

std::vector<std::string> WordList::WordsUpToBand(int band) const {
    std::vector<std::string> words;
    for (const auto& [word, wordBand] : bands_) {
        if (wordBand > 0 && wordBand <= band) words.push_back(word);
    }
    // An unordered map gives no stable order, so the result is sorted here.
    std::sort(words.begin(), words.end());
    return words;
}
