#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A set of lowercase words: the dictionary the themes are checked against, or the block list.
// A word read from scowl carries its band, how common it is: the size of the smallest scowl list
// that holds it (10 for the commonest words, then 20, 35, 40, 50).
class WordList {
public:
    static constexpr std::array<int, 5> kBands = {10, 20, 35, 40, 50};
    static constexpr int kCommonestBand = kBands.front();

    // The scowl lists of common English and American words, sizes 10 to 50, read from dir.
    // Possessives ("'s") are folded onto their word; entries with other characters (accented
    // letters, capitals, apostrophes) are skipped. Throws std::runtime_error if a list is missing.
    static WordList FromScowl(const std::filesystem::path& dir);
    // One word per line, without a band; blank lines are skipped. Throws std::runtime_error if
    // unreadable.
    static WordList FromFile(const std::filesystem::path& path);

    // Adds word with band (0: none); a word already in the list keeps the commoner of its bands.
    void Add(std::string word, int band = 0);
    bool Contains(std::string_view word) const;
    // The word's band; 0 for a word without one or not in the list.
    int Band(std::string_view word) const;
    std::size_t Size() const { return bands_.size(); }
    // The words of band 1 ... band (a word without a band is left out), in alphabetical order.
    std::vector<std::string> WordsUpToBand(int band) const;

private:
    std::unordered_map<std::string, int> bands_;
};
