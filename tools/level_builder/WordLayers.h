#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The game's split of a level's words into board layers: words in list order, a layer closes as
// soon as the next word would take it past 25 letters; words are never reordered or split.
class WordLayers {
public:
    static constexpr std::size_t kMaxLetters = 25;

    static std::vector<std::vector<std::string>> Split(const std::vector<std::string>& words);
};
