#pragma once
#include <string>
#include <vector>

#include "theme_check/WordList.h"

// The dictionary of bonus words the game ships: the common words of the scowl lists (bands up to
// kRarestBand) of kMinLetters letters or more, the block list left out, in capitals, one a line in
// alphabetical order.
class BonusWordsFile {
public:
    // Band 20 holds words a player knows (ABANDON, ZOOM); band 35 brings ABACUS and ABDICATE.
    static constexpr int kRarestBand = 20;
    static constexpr int kMinLetters = 3;

    static BonusWordsFile Make(const WordList& scowl, const WordList& blocklist);

    const std::vector<std::string>& Words() const { return words_; }
    // "ABLE\nABOUT\n...".
    std::string Text() const;

private:
    std::vector<std::string> words_;
};
