/*
 * Turns a play position into a level plan: the letters to aim at, the word limits and the letters
 * and words of the layers. Small key tables hold the curve; Interpolate reads them smoothly and
 * Step in jumps. Letters finds the total by walking the pack from its first level, and At divides
 * that total with FullLayerLetters and Layer. The results depend on the arguments alone, with no
 * state kept between calls.
 */
#include "level_builder/DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "level_builder/WordLayers.h"

namespace {

// The keys of a table must rise in position, since both readers stop at the first key that reaches
// the position asked for. Positions are packs from 0 in the letter tables and play positions in
// the others.
struct Key {
    double position;
    double value;
};

// The letters of a pack's first level (its relief) and of its last (its peak), by pack from 0.
constexpr Key kReliefLetters[] = {{0, 9}, {1, 17}, {2, 20}, {5, 22}, {9, 25}, {30, 30}, {80, 44}, {100, 52}, {149, 55}};
constexpr Key kPeakLetters[] = {{0, 19}, {1, 38}, {2, 40}, {5, 44}, {9, 56}, {30, 62}, {80, 68}, {149, 72}};
// The average word length aimed at, by position.
constexpr Key kAverageLength[] = {{1, 3.0}, {10, 3.8}, {30, 4.1}, {100, 4.4}, {400, 4.8}, {1500, 5.2}};
// The longest word and the rarest scowl band allowed up to a position.
constexpr Key kMaxWordLength[] = {{10, 4}, {30, 5}, {60, 6}, {150, 7}};
constexpr Key kRarestBand[] = {{50, 10}, {100, 20}, {200, 35}, {300, 40}};
constexpr int kLongestWord = 8;
constexpr int kRarestScowlBand = 50;
constexpr int kLayerLetters = static_cast<int>(WordLayers::kMaxLetters);
constexpr int kMinWordLetters = 3;

// Linear between keys and flat outside them: the peak of pack 7 lies halfway from 44 to 56, so 50.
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

// The value of the first key at or past position, or past the last key.
int Step(std::span<const Key> keys, int position, int past) {
    for (const Key& key : keys) {
        if (position <= key.position) {
            return static_cast<int>(key.value);
        }
    }
    return past;
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

int LayersFor(int letters) {
    return (letters + kLayerLetters - 1) / kLayerLetters;
}

// The nearest letter count at or above letters that some split into layers can hold.
int Representable(int letters) {
    // With at most 25 letters to a layer, 27 needs two layers, whose least is 23 + 6, so it
    // becomes 29; 51 becomes 52.
    const int layers = std::min(LayersFor(letters), DifficultyCurve::kMaxLayers);
    const int least = layers == 1 ? letters : (layers - 1) * DifficultyCurve::kFullLayerLetters + DifficultyCurve::kMinLastLayerLetters;
    return std::min(std::max(letters, least), DifficultyCurve::kMaxLayers * kLayerLetters);
}

// The letters of every full layer: 24 when the last layer can take the rest, else 23 or 25.
int FullLayerLetters(int letters, int layers) {
    for (const int full : {24, 23, 25}) {
        // 29 letters on two layers leave 5 beside a 24, too few, so they go 23 and 6; 50 leave 26,
        // too many, and go 25 and 25.
        const int last = letters - (layers - 1) * full;
        if (last >= DifficultyCurve::kMinLastLayerLetters && last <= kLayerLetters) {
            return full;
        }
    }
    return kLayerLetters;
}

LayerPlan Layer(int letters, int minLetters, int slack, int fewestWords, int maxWordLength, double averageLength) {
    LayerPlan layer;
    layer.minLetters = std::max(minLetters, letters - slack);
    layer.maxLetters = std::min(kLayerLetters, letters + slack);
    const int most = layer.maxLetters / kMinWordLetters;
    // Capped at most, so that the clamp below gets a valid range.
    const int least = std::min(most, std::max(fewestWords, (layer.minLetters + maxWordLength - 1) / maxWordLength));
    layer.words = std::clamp(Round(letters / averageLength), least, most);
    layer.minWords = std::max(least, layer.words - 1);
    layer.maxWords = std::min(most, layer.words + 1);
    return layer;
}

}  // namespace

int DifficultyCurve::Letters(int position) {
    // Past kCurveEnd the pack stays the last one while the slot still follows the position, so the
    // rise inside packs goes on.
    const int pack = (std::min(position, kCurveEnd) - 1) / kPackSize;
    const int slot = (position - 1) % kPackSize;
    const double relief = Interpolate(kReliefLetters, pack);
    const double peak = Interpolate(kPeakLetters, pack);
    int letters = 0;
    // Raising one level can push the next: position 15 aims at 26 and becomes 29, so position 16,
    // whose own value rounds to 29, becomes 30. The walk from the pack's start carries this along.
    for (int s = 0; s <= slot; ++s) {
        letters = Representable(std::max(Round(relief + (peak - relief) * s / (kPackSize - 1)), letters + 1));
    }
    return letters;
}

LevelPlan DifficultyCurve::At(int position, int slack) {
    LevelPlan plan;
    plan.letters = Letters(position);
    plan.maxWordLength = Step(kMaxWordLength, position, kLongestWord);
    plan.rarestBand = Step(kRarestBand, position, kRarestScowlBand);
    const double averageLength = Interpolate(kAverageLength, position);
    const int layers = LayersFor(plan.letters);
    if (layers == 1) {
        plan.layers.push_back(Layer(plan.letters, 3 * kMinWordLetters, slack, 3, plan.maxWordLength, averageLength));
        return plan;
    }
    const int full = FullLayerLetters(plan.letters, layers);
    for (int i = 0; i + 1 < layers; ++i) {
        // The slack given here opens the range to 23 to 25 letters, whatever slack the caller
        // passed.
        plan.layers.push_back(Layer(full, kFullLayerLetters, kLayerLetters - kFullLayerLetters, 3, plan.maxWordLength, averageLength));
    }
    plan.layers.push_back(Layer(plan.letters - (layers - 1) * full, kMinLastLayerLetters, slack, 2, plan.maxWordLength, averageLength));
    return plan;
}
