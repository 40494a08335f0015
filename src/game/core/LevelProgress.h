#pragma once
#include <string>
#include <vector>

#include "game/core/WordData.h"

// A level's stored progress, the text under "LevelData_{ID}", read against the level's words,
// which are the truth: each word of the list takes the first stored record of the same word not
// taken yet, so a stored word that is not in the list (or is stored more often than listed) is
// dropped and a word of the list without a record starts not found; hintShow is kept within 0 ...
// the word's letters. The list's order is kept whatever the stored order. Beside the words it
// holds the layout each board layer plays.
struct LevelProgress {
    // One per word of the list, in list order.
    std::vector<WordData> records;
    // The layout variant each board layer plays, layer 0 first, each 0 ... variantsPerLayer - 1; a
    // layer past the end plays its first, variant 0. Stored as "layerVariants" beside the records
    // once some layer plays another; absent, every layer plays its first.
    std::vector<int> layerVariants;
    // The bonus words found on the level, in the order found: each once, none of them a word of the
    // list. Stored as "bonusWords" after the layouts once one is found; a stored element that is no
    // text, repeats one before it or is a word of the list is dropped, fixed.
    std::vector<std::string> bonusWords;
    // What the stored text had to be fixed for, a few words each, in reading order; empty when it
    // matched the list.
    std::vector<std::string> fixes;

    // An empty text is no progress yet: every word starts not found, every layer plays its first
    // layout and nothing is fixed. A text that is not a progress record reads the same, fixed as
    // unreadable. A stored variant that is no whole number or lies outside 0 ... variantsPerLayer - 1
    // reads as 0, and variants of layers the words do not make are dropped, each fixed.
    static LevelProgress Read(const std::string& text, const std::vector<std::string>& words, int variantsPerLayer);
    // The text to store: {"private_ad":[...records]}, with "layerVariants" after the records when a
    // layer plays another variant than its first, and "bonusWords" last when there is one.
    std::string ToJson() const;
};
