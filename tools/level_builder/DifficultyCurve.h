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
    int maxWordLength = 0;
    std::vector<LayerPlan> layers;
};

// How hard the level at a play position is. It starts with three words of 3-4 letters on one
// layer, adds words and longer words up to position 400, then a second layer that grows until 900,
// then a third that grows until 1500 (later positions play like 1500). Inside each pack of ten the
// first level is a little easier and the tenth a little harder than the rising curve.
class DifficultyCurve {
public:
    static constexpr int kLastSingleLayer = 400;
    static constexpr int kLastDoubleLayer = 900;
    static constexpr int kCurveEnd = 1500;
    // Every layer but the last holds at least this many letters, so that its first word closes the
    // layer before it in the game's split, whatever the order of the words.
    static constexpr int kFullLayerLetters = 23;

    static LevelPlan At(int position);
};
