#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/WordData.h"

// A level's words split into board layers, as the game session plays them and the layout
// generator lays them out.
struct WordLayers {
    // Layer 0 first; each layer's words in level order, shared with the level record.
    std::vector<std::vector<std::shared_ptr<WordData>>> allWordsInLevel;
    // The letters of each layer, same order.
    std::vector<int> totalCharInLayer;

    // Words in list order, found or not, into layers of at most
    // GameManager::MAX_WORD_ON_ONE_LEXICOMB_CONTAINER letters. A layer closes as soon as the next
    // word would not fit; words are never reordered or split. No words give no layers.
    static WordLayers Split(const std::vector<std::shared_ptr<WordData>>& words);

    // The word's letters, one code point each (one tile each).
    static std::vector<std::string> Letters(const std::string& word);
    // The word's length as the split counts it: 16-bit code units.
    static int Length(const std::string& word);
};
