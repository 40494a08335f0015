#pragma once

#include <string>
#include <vector>

#include "content_report/ShippedCatalogue.h"
#include "theme_check/WordList.h"

// The difficulty ramp of the shipped catalogue by play position, and the goals it must meet:
//   the first level with two layers at position 15 or earlier;
//   a median of 5 or more words a level over positions 11-30;
//   8 or more of positions 31-60 with two or more layers;
//   the first level with three layers at position 100 or earlier;
//   no word again within 30 positions of its last use, over positions 1-300;
//   no layer of positions 1-100 whose words lie in separate islands, in any of its layouts;
//   a sawtooth: inside each pack of ten every level has more letters (a level's difficulty: the
//   tiles to clear) than the one before, and a pack's first fewer than the last before it;
//   only the commonest scowl band over positions 1-50, and rarer bands one at a time: the rarest
//   band of a range of the ramp at most one band past the rarest of the range before.
class RampReport {
public:
    struct Goal {
        std::string what;
        std::string wanted;
        std::string measured;
        bool met = false;
    };
    // Positions firstPosition-lastPosition: words, letters and layers a level on average.
    struct Row {
        int firstPosition = 0;
        int lastPosition = 0;
        double words = 0;
        double letters = 0;
        double layers = 0;
        int twoLayers = 0;     // levels with two or more layers
        int threeLayers = 0;
        int longestWord = 0;
        int rarestBand = 0;    // 0: a word without a band
        double commonest = 0;  // the share of the words from the commonest band
        int islandLayers = -1; // layers with islands in some layout; -1 when not laid out
    };

    static constexpr int kRepeatGap = 30;
    static constexpr int kLastRepeatPosition = 300;
    static constexpr int kLastIslandPosition = 100;
    static constexpr int kLastCommonestPosition = 50;

    // levels in play order, from position 1 on.
    RampReport(std::vector<ShippedLevel> levels, const WordList& bands);

    std::vector<Goal> Goals() const;
    bool AllMet() const;
    // Ranges of ten positions up to 100, then of a hundred.
    std::vector<Row> Rows() const;
    // The goals, then the ramp by range.
    std::string Format() const;
    // A Markdown table of positions 1 to last: the level, its words, letters and layers.
    std::string PositionTable(int last) const;

private:
    Row Measure(int firstPosition, int lastPosition) const;
    const ShippedLevel* At(int position) const;
    int Letters(const ShippedLevel& level) const;
    int Words(const ShippedLevel& level) const;
    // Layers of the level with islands in some layout.
    int IslandLayers(const ShippedLevel& level) const;
    // The goals' measures, each "n" or a list of the first places that break it.
    Goal Repeats() const;
    Goal Islands() const;
    Goal Sawtooth() const;
    Goal Commonness() const;

    std::vector<ShippedLevel> levels_;
    const WordList& bands_;
};
