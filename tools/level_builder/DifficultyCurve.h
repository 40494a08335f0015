#pragma once

#include <vector>

// The words and letters of one board layer: `words` is the aim; a theme that cannot fill it may
// use another count in [minWords, maxWords]. The letters of the layer lie in [minLetters, maxLetters].
struct LayerPlan {
    int words = 0;
    int minWords = 0;
    int maxWords = 0;
    int minLetters = 0;
    int maxLetters = 0;
};

struct LevelPlan {
    int letters = 0;        // the aim for the whole level: how hard it is
    int maxWordLength = 0;
    int rarestBand = 0;     // words come from scowl bands up to this one
    std::vector<LayerPlan> layers;
};

// How hard the level at a play position is. A level's difficulty is its letters, the tiles to
// clear. Each pack of ten rises from an easy first level (its relief) to a hardest last (its
// peak), and both rise from pack to pack: three short words on one layer at position 1, a second
// layer in the middle of the second pack, a third at the end of the ninth, three layers for every
// level from position 1001 and nearly three full ones by 1500 (later positions play like 1500). Longer and rarer words come in by
// steps of position. Every layer but the last holds 23 to 25 letters; a letter count that no
// such split reaches (26 to 28, 51) is raised to the next one that is.
class DifficultyCurve {
public:
    static constexpr int kPackSize = 10;
    static constexpr int kCurveEnd = 1500;
    static constexpr int kMaxLayers = 3;
    // Every layer but the last holds at least this many letters, so that its first word closes the
    // layer before it in the game's split, whatever the order of the words.
    static constexpr int kFullLayerLetters = 23;
    // The last layer of several holds at least two words of three letters.
    static constexpr int kMinLastLayerLetters = 6;

    // The plan at position; slack widens every layer's letters by that many either way (within
    // what the layer may hold), for a theme that cannot meet the aim.
    static LevelPlan At(int position, int slack = 0);
    // The letters aimed at, position by position: rising inside each pack.
    static int Letters(int position);
};
