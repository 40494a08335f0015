#pragma once
#include <string>
#include <vector>

#include "game/core/WordData.h"

// A level's stored word progress, the text under "LevelData_{ID}", read against the level's words,
// which are the truth: each word of the list takes the first stored record of the same word not
// taken yet, so a stored word that is not in the list (or is stored more often than listed) is
// dropped and a word of the list without a record starts not found; hintShow is kept within 0 ...
// the word's letters. The list's order is kept whatever the stored order.
struct LevelProgress {
    // One per word of the list, in list order.
    std::vector<WordData> records;
    // What the stored text had to be fixed for, a few words each, in reading order; empty when it
    // matched the list.
    std::vector<std::string> fixes;

    // An empty text is no progress yet: every word starts not found and nothing is fixed. A text
    // that is not a progress record reads the same, fixed as unreadable.
    static LevelProgress Read(const std::string& text, const std::vector<std::string>& words);
};
