/*
 * Filters the scowl words while they are in lower case, as the block list is asked with that
 * spelling, and turns them to capitals only on storing them.
 */
#include "bonus_words/BonusWordsFile.h"

#include <algorithm>

BonusWordsFile BonusWordsFile::Make(const WordList& scowl, const WordList& blocklist) {
    BonusWordsFile file;
    for (std::string word : scowl.WordsUpToBand(kRarestBand)) {
        if (word.size() < static_cast<size_t>(kMinLetters) || blocklist.Contains(word)) continue;
        // Holds for 'a' to 'z' only: 'b' - 'a' + 'A' is 'B'.
        std::transform(word.begin(), word.end(), word.begin(), [](char c) { return static_cast<char>(c - 'a' + 'A'); });
        file.words_.push_back(std::move(word));
    }
    return file;
}

std::string BonusWordsFile::Text() const {
    std::string text;
    for (const std::string& word : words_) text += word + "\n";
    return text;
}
