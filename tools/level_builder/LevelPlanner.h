#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "level_builder/DifficultyCurve.h"
#include "level_builder/ThemeLibrary.h"
#include "theme_check/WordList.h"

// One level of the catalogue.
struct LevelEntry {
    int id = 0;
    int position = 0;          // play position under the default level order
    std::size_t theme = 0;     // index into the theme library
    std::string name;          // the title shown in the game header
    std::vector<std::string> words;  // uppercase, in list order
    std::size_t layers = 0;    // board layers of the game's split of `words`
};

// Draws the levels from the themes, graded by play position along DifficultyCurve. Each level
// takes its words from one theme, the theme used longest ago that can fill it; inside a theme the
// words used least often so far are taken first, where up to kRareWordsSettleAt a word of a rarer
// band counts as used more often (one more use per band past the commonest and per hundred
// positions still to go), so that rarer words come in gradually. A word is taken only up to the
// plan's length and scowl band (a word without a band never), and not again within kRepeatGap
// positions of its last use, from whichever theme. When no theme meets the plan's letters, the
// plan is widened by one letter a layer at a time, up to kMaxSlack. Inside a pack every level has
// more letters than the one before and a pack's first fewer than the last before it. Every layer
// lists its words shortest first. The result depends only on the themes, their bands and the seed.
class LevelPlanner {
public:
    static constexpr int kLevelCount = 1500;
    static constexpr std::uint64_t kSeed = 0x4C657869636F6D62ull;
    static constexpr std::size_t kMaxNameLength = 18;
    static constexpr int kRepeatGap = 30;
    static constexpr int kMaxSlack = 3;
    static constexpr int kRareWordsSettleAt = 400;

    // bands gives every theme word its scowl band.
    LevelPlanner(const ThemeLibrary& library, const WordList& bands) : library_(library), bands_(bands) {}

    // The levels for play positions 1 to count, listed by id (entry i has id i + 1). Throws
    // std::runtime_error if count leaves out ids of the default level order, or if no theme can
    // fill a level.
    std::vector<LevelEntry> Plan(int count) const;

    // The level name for the occurrence-th level (1-based, in play order) of a theme used `uses`
    // times: the title, then " 2", " 3"... from the second level on. The title is shortened the
    // same way for all levels of the theme so that every name fits kMaxNameLength.
    static std::string LevelName(const std::string& title, int occurrence, int uses);

private:
    // The order in which the level at position takes the theme's words: the lowest rank first.
    std::vector<int> Ranks(const Theme& theme, const std::vector<int>& wordUses, int position) const;
    // The theme's words that the level at position may not take.
    std::vector<bool> Closed(const Theme& theme, const LevelPlan& plan, const std::unordered_map<std::string, int>& lastUse,
                             int position) const;

    const ThemeLibrary& library_;
    const WordList& bands_;
};
