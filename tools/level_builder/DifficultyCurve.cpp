/*
 * Computes the word and letter limits of a level from its play position alone, without state or
 * randomness. At picks the number of layers. A single layer is read from two piecewise linear
 * tables; with more layers, all but the last get fixed limits and the last one grows with the
 * position. PackSaw adds a small ripple within each pack of ten.
 */
#include "level_builder/DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "level_builder/WordLayers.h"

namespace {

struct Key {
    double position;
    double value;
};

constexpr Key kSingleLayerWords[] = {{1, 3.0}, {10, 3.0}, {40, 4.0}, {100, 5.3}, {250, 5.6}, {400, 5.8}};
constexpr Key kSingleLayerAverageLength[] = {{1, 3.4}, {10, 3.7}, {50, 4.1}, {100, 4.4}, {400, 4.7}};
constexpr int kLayerLetters = static_cast<int>(WordLayers::kMaxLetters);

// Keys must be non-empty and ascend by position; outside them the end values hold. In
// kSingleLayerWords position 25 lies halfway between 10 and 40, so it gives 3.5.
double Interpolate(std::span<const Key> keys, double position) {
    if (position <= keys.front().position) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (position <= keys[i].position) {
            const double t = (position - keys[i - 1].position) / (keys[i].position - keys[i - 1].position);
            return keys[i - 1].value + t * (keys[i].value - keys[i - 1].value);
        }
    }
    return keys.back().value;
}

// -1 for the first level of a pack up to +1 for the tenth.
double PackSaw(int position) {
    return (((position - 1) % 10) - 4.5) / 4.5;
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

int MaxWordLength(int position) {
    if (position <= 10) {
        return 4;
    }
    if (position <= 40) {
        return 5;
    }
    if (position <= 120) {
        return 6;
    }
    return position <= 250 ? 7 : 8;
}

LayerPlan SingleLayer(int position, int maxWordLength) {
    const double saw = PackSaw(position);
    const int words = Round(Interpolate(kSingleLayerWords, position) + 0.45 * saw);
    const int target = Round(words * Interpolate(kSingleLayerAverageLength, position) + saw);
    // The words cap the letters at their full length, and the minimum asks for three letters per
    // word; its outer min keeps it from passing maxLetters. Position 1 has 3 words and target 9,
    // so 9 to 10 letters.
    const int maxLetters = std::min({target + 1, kLayerLetters, words * maxWordLength});
    const int minLetters = std::min(std::max(std::min(target - 2, DifficultyCurve::kFullLayerLetters), words * 3),
                                    maxLetters);
    return {words, words, words, minLetters, maxLetters};
}

// The last layer of a level with `layers` layers grows from two words to a full layer over its
// stretch of positions.
LayerPlan LastLayer(int position, int layers) {
    const int first = layers == 2 ? DifficultyCurve::kLastSingleLayer + 1 : DifficultyCurve::kLastDoubleLayer + 1;
    const int last = layers == 2 ? DifficultyCurve::kLastDoubleLayer : DifficultyCurve::kCurveEnd;
    const double progress = std::clamp(static_cast<double>(position - first) / (last - first), 0.0, 1.0);
    // Position 401 gives 9.0 - 1.5 = 7.5, rounded to 8: two words, at most three, with 6 to 9
    // letters. Beyond kCurveEnd progress stays at 1 and only the saw still varies.
    const int target = std::clamp(Round(9.0 + 15.0 * progress + 1.5 * PackSaw(position)), 8, kLayerLetters - 1);
    const int words = std::max(2, Round(target / 5.0));
    return {words, std::max(2, words - 1), words + 1, target - 2, target + 1};
}

}  // namespace

LevelPlan DifficultyCurve::At(int position) {
    LevelPlan plan;
    plan.maxWordLength = MaxWordLength(position);
    if (position <= kLastSingleLayer) {
        plan.layers.push_back(SingleLayer(position, plan.maxWordLength));
        return plan;
    }
    const int layers = position <= kLastDoubleLayer ? 2 : 3;
    plan.layers.assign(static_cast<std::size_t>(layers - 1), LayerPlan{5, 4, 6, kFullLayerLetters, kLayerLetters});
    plan.layers.push_back(LastLayer(position, layers));
    return plan;
}
