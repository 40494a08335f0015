/*
 * Measures how the shipped levels grow harder and judges the result against fixed goals. Measure
 * sums up a range of positions, and both the table of ranges and some of the goals are built on
 * it; the other goals walk the levels themselves and collect the places that break them. Positions
 * count from 1, and the walks stop where At returns null, so a short list of levels is judged on
 * what it has. Format and AllMet each work out the goals afresh.
 */
#include "content_report/RampReport.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "content_report/HexGrid.h"

namespace {

constexpr int kFirstTwoLayersBy = 15;
constexpr int kFirstThreeLayersBy = 100;
// Both ends of a range belong to it: 11 to 30 is twenty levels, and 31 to 60 below is thirty.
constexpr int kFirstMedianPosition = 11;
constexpr int kLastMedianPosition = 30;
constexpr double kMedianWords = 5;
constexpr int kFirstLayeredPosition = 31;
constexpr int kLastLayeredPosition = 60;
constexpr int kLayeredLevels = 8;
constexpr int kPackSize = 10;
// A goal's measure lists at most this many of the places that break it.
constexpr std::size_t kListed = 5;

// The bands are looked up in lower case, while faults keep the level's own spelling. Taking the
// character as unsigned matters because tolower is undefined for negative values other than EOF.
std::string Lowercase(std::string word) {
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

// "none", or the count of faults and the first of them.
std::string Faults(const std::vector<std::string>& faults) {
    if (faults.empty()) {
        return "none";
    }
    // The count covers all faults even when the list is cut: seven faults read "7: a, b, c, d, e,
    // ...".
    std::string text = std::to_string(faults.size()) + ":";
    for (std::size_t i = 0; i < std::min(faults.size(), kListed); ++i) {
        text += (i == 0 ? " " : ", ") + faults[i];
    }
    return faults.size() > kListed ? text + ", ..." : text;
}

// %g drops trailing zeros, so 5.0 reads "5" and 5.5 stays "5.5".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Bands are compared by their place in kBands, not by their number, so "one band further" means
// the next entry whatever the gap. A band not in the list gets the place after the last and so
// ranks as the rarest.
std::size_t BandIndex(int band) {
    const auto it = std::find(WordList::kBands.begin(), WordList::kBands.end(), band);
    return it == WordList::kBands.end() ? WordList::kBands.size() : static_cast<std::size_t>(it - WordList::kBands.begin());
}

}  // namespace

RampReport::RampReport(std::vector<ShippedLevel> levels, const WordList& bands) : levels_(std::move(levels)), bands_(bands) {}

// Position 1 is index 0. Null on either side of the list is what ends the loops over positions.
const ShippedLevel* RampReport::At(int position) const {
    return position >= 1 && position <= static_cast<int>(levels_.size()) ? &levels_[static_cast<std::size_t>(position - 1)] : nullptr;
}

int RampReport::Letters(const ShippedLevel& level) const {
    int letters = 0;
    for (const auto& layer : level.layers) {
        for (const std::string& word : layer) {
            letters += static_cast<int>(word.size());
        }
    }
    return letters;
}

int RampReport::Words(const ShippedLevel& level) const {
    int words = 0;
    for (const auto& layer : level.layers) {
        words += static_cast<int>(layer.size());
    }
    return words;
}

// A layer counts once however many of its layouts fall apart. A level that is not laid out gives 0
// as well, so Measure keeps track of that case itself.
int RampReport::IslandLayers(const ShippedLevel& level) const {
    int islanded = 0;
    for (const std::vector<Layout>& variants : level.layouts) {
        islanded += std::any_of(variants.begin(), variants.end(), [](const Layout& layout) { return HexGrid::Islands(layout) > 1; });
    }
    return islanded;
}

// The loop gathers sums, and the averages are made at the end. Levels with two or three layers and
// island layers stay counts. The row keeps the range it was asked for even when the levels end
// earlier.
RampReport::Row RampReport::Measure(int firstPosition, int lastPosition) const {
    Row row{firstPosition, lastPosition};
    row.islandLayers = 0;
    int levels = 0;
    int words = 0;
    int commonest = 0;
    // An index into kBands, so a range without words ends up with the first band.
    std::size_t rarest = 0;
    bool laidOut = true;
    for (int position = firstPosition; position <= lastPosition && At(position) != nullptr; ++position) {
        const ShippedLevel* level = At(position);
        ++levels;
        words += Words(*level);
        row.letters += Letters(*level);
        row.layers += static_cast<double>(level->layers.size());
        // The comparison adds 1 or 0. A level of three layers counts here and in the next line
        // too.
        row.twoLayers += level->layers.size() >= 2;
        row.threeLayers += level->layers.size() >= 3;
        // One level without layouts spoils the island count of the whole range, which then becomes
        // -1 instead of a number that is too low.
        laidOut = laidOut && !level->layouts.empty();
        row.islandLayers += IslandLayers(*level);
        for (const auto& layer : level->layers) {
            for (const std::string& word : layer) {
                const int band = bands_.Band(Lowercase(word));
                row.longestWord = std::max(row.longestWord, static_cast<int>(word.size()));
                rarest = std::max(rarest, BandIndex(band));
                commonest += band == WordList::kCommonestBand;
            }
        }
    }
    // The index is past the end when some word's band is not in kBands; 0 stands for that.
    row.rarestBand = rarest < WordList::kBands.size() ? WordList::kBands[rarest] : 0;
    if (!laidOut) {
        row.islandLayers = -1;
    }
    // An empty range would divide by zero. Letters and layers are averaged per level, so levels of
    // 20 and 25 letters give 22.5, but the commonest share is taken per word and lies between 0
    // and 1.
    if (levels > 0) {
        row.words = static_cast<double>(words) / levels;
        row.letters /= levels;
        row.layers /= levels;
        row.commonest = words > 0 ? static_cast<double>(commonest) / words : 0;
    }
    return row;
}

std::vector<RampReport::Row> RampReport::Rows() const {
    std::vector<Row> rows;
    const int count = static_cast<int>(levels_.size());
    for (int first = 1; first <= count;) {
        // Ranges are ten positions long up to 100 and a hundred after that, the last one cut at
        // the final level: 130 levels end with 91-100 and 101-130.
        const int last = std::min(first <= 100 ? first + 9 : first + 99, count);
        rows.push_back(Measure(first, last));
        first = last + 1;
    }
    return rows;
}

RampReport::Goal RampReport::Repeats() const {
    std::map<std::string, int> lastUse;
    std::vector<std::string> faults;
    for (int position = 1; position <= kLastRepeatPosition && At(position) != nullptr; ++position) {
        for (const auto& layer : At(position)->layers) {
            for (const std::string& word : layer) {
                // emplace leaves an existing entry alone, so for a word seen before, it->second
                // still holds the earlier position.
                const auto [it, first] = lastUse.emplace(word, position);
                if (!first && position - it->second <= kRepeatGap) {
                    faults.push_back(word + " at " + std::to_string(it->second) + " and " + std::to_string(position));
                }
                // Moved on only after the check, so the distance is to the latest use: a word at
                // 1, 5 and 9 is measured as 4 and 4. Within one level the distance is 0.
                it->second = position;
            }
        }
    }
    return {"a word again within " + std::to_string(kRepeatGap) + " positions of its last use, positions 1-" +
                std::to_string(kLastRepeatPosition),
            "none", Faults(faults), faults.empty()};
}

RampReport::Goal RampReport::Islands() const {
    Goal goal{"a layer whose words lie in separate islands, positions 1-" + std::to_string(kLastIslandPosition) +
                  ", first and every shuffle layout",
              "none", "", false};
    std::vector<std::string> faults;
    for (int position = 1; position <= kLastIslandPosition && At(position) != nullptr; ++position) {
        const ShippedLevel& level = *At(position);
        // Without layouts nothing can be said about islands, so the goal stays unmet and faults
        // found so far are dropped.
        if (level.layouts.empty()) {
            goal.measured = "not laid out";
            return goal;
        }
        for (std::size_t layer = 0; layer < level.layouts.size(); ++layer) {
            const std::vector<Layout>& variants = level.layouts[layer];
            for (std::size_t variant = 0; variant < variants.size(); ++variant) {
                if (const int islands = HexGrid::Islands(variants[variant]); islands > 1) {
                    // Layers are counted from 1 in the message, but layouts from 0.
                    faults.push_back("position " + std::to_string(position) + " layer " + std::to_string(layer + 1) + " layout " +
                                     std::to_string(variant) + " (" + std::to_string(islands) + " islands)");
                }
            }
        }
    }
    goal.measured = Faults(faults);
    goal.met = faults.empty();
    return goal;
}

// Each level is compared with the one before it, which is why the walk starts at 2. It covers all
// the levels, not just the early ones.
RampReport::Goal RampReport::Sawtooth() const {
    std::vector<std::string> faults;
    for (int position = 2; At(position) != nullptr; ++position) {
        const int before = Letters(*At(position - 1));
        const int letters = Letters(*At(position));
        const bool packStart = (position - 1) % kPackSize == 0;
        // Position 11 opens a pack, as 10 % 10 is 0, and must have fewer letters than position 10;
        // position 12 must have more than 11. An equal count is a fault in both cases.
        if (packStart ? letters >= before : letters <= before) {
            faults.push_back("position " + std::to_string(position) + " (" + std::to_string(letters) + " letters after " +
                             std::to_string(before) + ")");
        }
    }
    return {"a pack of ten that does not rise level by level to its last, or whose first is no relief", "none", Faults(faults),
            faults.empty()};
}

// Two checks share one goal: each word of the early positions must be in the commonest band, and
// over the whole order the rarest band may move on by one place at most from row to row.
RampReport::Goal RampReport::Commonness() const {
    std::vector<std::string> faults;
    for (int position = 1; position <= kLastCommonestPosition && At(position) != nullptr; ++position) {
        for (const auto& layer : At(position)->layers) {
            for (const std::string& word : layer) {
                if (bands_.Band(Lowercase(word)) != WordList::kCommonestBand) {
                    faults.push_back(word + " at " + std::to_string(position));
                }
            }
        }
    }
    const std::vector<Row> rows = Rows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Going from place 1 to place 2 in kBands passes and from 1 to 3 does not. Falling back to
        // a commoner band is no fault.
        if (BandIndex(rows[i].rarestBand) > BandIndex(rows[i - 1].rarestBand) + 1) {
            faults.push_back("band " + std::to_string(rows[i].rarestBand) + " from " + std::to_string(rows[i].firstPosition) +
                             " after " + std::to_string(rows[i - 1].rarestBand));
        }
    }
    return {"a word past the commonest band, positions 1-" + std::to_string(kLastCommonestPosition) +
                "; a range's rarest band more than one past the range before",
            "none", Faults(faults), faults.empty()};
}

std::vector<RampReport::Goal> RampReport::Goals() const {
    // 0 means that no level has so many layers. Positions start at 1, so it can't be mistaken for
    // one, and the next helper counts it as a miss.
    const auto first = [this](std::size_t layers) {
        const auto it = std::find_if(levels_.begin(), levels_.end(), [layers](const ShippedLevel& l) { return l.layers.size() >= layers; });
        return it == levels_.end() ? 0 : it->position;
    };
    const auto by = [](int position, int limit) { return position > 0 && position <= limit; };
    std::vector<Goal> goals;
    const int twoLayers = first(2);
    goals.push_back({"first level with two layers", "at position " + std::to_string(kFirstTwoLayersBy) + " or earlier",
                     twoLayers > 0 ? std::to_string(twoLayers) : "none", by(twoLayers, kFirstTwoLayersBy)});

    std::vector<int> words;
    for (int position = kFirstMedianPosition; position <= kLastMedianPosition && At(position) != nullptr; ++position) {
        words.push_back(Words(*At(position)));
    }
    std::sort(words.begin(), words.end());
    // Needs the sorted counts. With 20 levels it averages entries 9 and 10, so 5 and 6 give 5.5;
    // with an odd number both indices are the same entry. No levels give 0, which misses the goal.
    const double median = words.empty() ? 0 : (words[(words.size() - 1) / 2] + words[words.size() / 2]) / 2.0;
    goals.push_back({"median words a level, positions " + std::to_string(kFirstMedianPosition) + "-" + std::to_string(kLastMedianPosition),
                     Number(kMedianWords) + " or more", Number(median), median >= kMedianWords});

    const Row layered = Measure(kFirstLayeredPosition, kLastLayeredPosition);
    // The span is the full thirty positions even when fewer levels exist, so the wanted count is
    // not scaled down.
    const int span = kLastLayeredPosition - kFirstLayeredPosition + 1;
    goals.push_back({"levels with two or more layers, positions " + std::to_string(kFirstLayeredPosition) + "-" +
                         std::to_string(kLastLayeredPosition),
                     std::to_string(kLayeredLevels) + " or more of " + std::to_string(span),
                     std::to_string(layered.twoLayers) + " of " + std::to_string(span), layered.twoLayers >= kLayeredLevels});

    const int threeLayers = first(3);
    goals.push_back({"first level with three layers", "by position " + std::to_string(kFirstThreeLayersBy),
                     threeLayers > 0 ? std::to_string(threeLayers) : "none", by(threeLayers, kFirstThreeLayersBy)});
    goals.push_back(Repeats());
    goals.push_back(Islands());
    goals.push_back(Sawtooth());
    goals.push_back(Commonness());
    return goals;
}

bool RampReport::AllMet() const {
    const std::vector<Goal> goals = Goals();
    return std::all_of(goals.begin(), goals.end(), [](const Goal& goal) { return goal.met; });
}

std::string RampReport::Format() const {
    std::string text = "content_report: " + std::to_string(levels_.size()) + " levels in the default play order\n";
    // Holds one line at a time; snprintf cuts text beyond 511 characters.
    char line[512];
    for (const Goal& goal : Goals()) {
        std::snprintf(line, sizeof line, "  %-4s %s\n         wanted %s; measured %s\n", goal.met ? "ok" : "FAIL", goal.what.c_str(),
                      goal.wanted.c_str(), goal.measured.c_str());
        text += line;
    }
    // The column widths are matched by hand to the format string in the loop below, so the two
    // have to change together.
    text += "  positions   words  letters  layers  2+ layers  3 layers  longest  rarest band  commonest  island layers\n";
    for (const Row& row : Rows()) {
        // A negative count means the range is not laid out, and a dash keeps that apart from a
        // true 0.
        const std::string islands = row.islandLayers < 0 ? "-" : std::to_string(row.islandLayers);
        std::snprintf(line, sizeof line, "  %4d-%-4d  %6.1f  %7.1f  %6.2f  %9d  %8d  %7d  %11d  %8.0f%%  %13s\n", row.firstPosition,
                      row.lastPosition, row.words, row.letters, row.layers, row.twoLayers, row.threeLayers, row.longestWord,
                      row.rarestBand, 100 * row.commonest, islands.c_str());
        text += line;
    }
    return text;
}

std::string RampReport::PositionTable(int last) const {
    std::string text = "| position | level | words | letters | layers | longest word | rarest band |\n";
    text += "| ---: | --- | ---: | ---: | ---: | ---: | ---: |\n";
    for (int position = 1; position <= last && At(position) != nullptr; ++position) {
        // A range of one position makes each average the level's own whole number, so printing
        // without decimals loses nothing.
        const Row row = Measure(position, position);
        char line[256];
        std::snprintf(line, sizeof line, "| %d | %s | %.0f | %.0f | %.0f | %d | %d |\n", position, At(position)->name.c_str(), row.words,
                      row.letters, row.layers, row.longestWord, row.rarestBand);
        text += line;
    }
    return text;
}
