#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

// A set of lowercase words: the dictionary the themes are checked against, or the block list.
class WordList {
public:
    // The scowl lists of common English and American words, sizes 10 to 50, read from dir.
    // Possessives ("'s") are folded onto their word; entries with other characters (accented
    // letters, capitals, apostrophes) are skipped. Throws std::runtime_error if a list is missing.
    static WordList FromScowl(const std::filesystem::path& dir);
    // One word per line; blank lines are skipped. Throws std::runtime_error if unreadable.
    static WordList FromFile(const std::filesystem::path& path);

    void Add(std::string word);
    bool Contains(std::string_view word) const;
    std::size_t Size() const { return words_.size(); }

private:
    std::unordered_set<std::string> words_;
};
