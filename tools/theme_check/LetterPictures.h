#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

// The letters a tile can show: those the letter art folder holds both pictures of, as the game
// loads them, <letter>_normal.png and <letter>_selected.png (letters/ in the build's assets).
class LetterPictures {
public:
    // Throws std::runtime_error when dir is no folder.
    static LetterPictures FromFolder(const std::filesystem::path& dir);

    void Add(std::string letter);
    // letter is one code point in UTF-8, as the board shows it (upper case).
    bool Has(std::string_view letter) const;

private:
    std::unordered_set<std::string> letters_;
};
