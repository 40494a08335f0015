/*
 * Builds word sets from text files and answers membership tests. Both loaders open a file or
 * throw, strip the end of each line and add what is left; FromScowl also folds possessives and
 * drops entries outside a-z, while FromFile keeps whatever is not blank. Words are stored without
 * a change of case, so lookups are case-sensitive.
 */
#include "theme_check/WordList.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::array kScowlLists = {
    "english-words.10",  "english-words.20",  "english-words.35",  "english-words.40",
    "english-words.50",  "american-words.10", "american-words.20", "american-words.35",
    "american-words.40", "american-words.50",
};

std::ifstream OpenOrThrow(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return in;
}

// Works on the end of the line alone; leading blanks stay and become part of the word.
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
    for (const char* name : kScowlLists) {
        std::ifstream in = OpenOrThrow(dir / name);
        std::string line;
        while (std::getline(in, line)) {
            StripLineEnd(line);
            // Has to come before the a-z test, which the apostrophe would fail: "dog's" becomes
            // "dog" and shares its entry in the set.
            if (line.ends_with("'s")) {
                line.resize(line.size() - 2);
            }
            if (IsLowercaseAscii(line)) {
                list.Add(std::move(line));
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

void WordList::Add(std::string word) { words_.insert(std::move(word)); }

bool WordList::Contains(std::string_view word) const { return words_.contains(std::string(word)); }
