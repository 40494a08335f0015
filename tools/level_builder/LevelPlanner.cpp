/*
 * Fills the planned levels with words from the themes, one play position after another. Plan asks
 * DifficultyCurve for the letters and words wanted, then tries the themes from the longest unused
 * on; Closed bars words that are unfit or too recent, Ranks orders the others, and PickLevel and
 * PickLayer choose among them. An accepted level updates the word uses, last positions and
 * previous letter count that steer later positions, so levels must be made in play order. Names
 * come last, and a fixed seed makes the choice repeatable.
 */
#include "level_builder/LevelPlanner.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "level_builder/DifficultyCurve.h"
#include "level_builder/LevelOrder.h"
#include "level_builder/Rng.h"
#include "level_builder/WordLayers.h"

namespace {

// Words of a theme still free for a level, counted per word length.
using LengthCounts = std::array<int, ThemeLibrary::kMaxWordLength + 1>;

// wordUses runs parallel to the theme's words. Plan changes the uses when it accepts a level, so a
// rejected attempt leaves no trace here.
struct ThemeUse {
    std::vector<int> wordUses;  // levels that used each word of the theme so far
    int lastPosition = 0;       // play position of the theme's latest level; 0 for none yet
    int levels = 0;
    std::uint64_t order = 0;    // fixed random rank among themes never used
};

// Whether exactly `words` words taken from `counts` can hold between minLetters and maxLetters.
bool Reachable(const LengthCounts& counts, int words, int minLetters, int maxLetters) {
    // PickLayer subtracts picked letters from both bounds, so they can turn negative: a negative
    // maximum means the words overshoot, while a negative minimum is already met and counts as
    // zero below.
    if (words < 0 || maxLetters < 0) {
        return false;
    }
    const auto rows = static_cast<std::size_t>(words) + 1;
    const auto columns = static_cast<std::size_t>(maxLetters) + 1;
    // reach[k * columns + s] tells whether some k of the words seen so far hold s letters in all.
    // With words of 3, 3 and 4 letters, two words reach 6 and 7 but not 8.
    std::vector<char> reach(rows * columns, 0);
    reach[0] = 1;
    for (std::size_t length = ThemeLibrary::kMinWordLength; length < counts.size(); ++length) {
        for (int copy = 0; copy < counts[length]; ++copy) {
            // Counting k down reads row k - 1 before this copy has changed it, so a word is used
            // once at most.
            for (std::size_t k = rows - 1; k >= 1; --k) {
                for (std::size_t s = columns - 1; s >= length; --s) {
                    reach[k * columns + s] |= reach[(k - 1) * columns + s - length];
                }
            }
        }
    }
    for (int s = std::max(minLetters, 0); s <= maxLetters; ++s) {
        if (reach[(rows - 1) * columns + static_cast<std::size_t>(s)]) {
            return true;
        }
    }
    return false;
}

// Picks the words of one layer from the spare words of a theme (marking them taken), or nothing if
// the theme cannot fill the layer.
std::optional<std::vector<std::size_t>> PickLayer(const Theme& theme, const std::vector<int>& rank, const LayerPlan& layer,
                                                  std::vector<bool>& taken, Rng& rng) {
    LengthCounts spare{};
    for (std::size_t i = 0; i < theme.words.size(); ++i) {
        if (!taken[i]) {
            ++spare[theme.words[i].size()];
        }
    }
    // The farther bound sets the number of steps; counts outside the nearer one are skipped in the
    // loop.
    const int widest = std::max(layer.words - layer.minWords, layer.maxWords - layer.words);
    for (int step = 0; step <= 2 * widest; ++step) {
        // The aim, then one fewer, one more, two fewer...
        int words = layer.words + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
        int minLetters = layer.minLetters;
        int maxLetters = layer.maxLetters;
        if (words < layer.minWords || words > layer.maxWords || !Reachable(spare, words, minLetters, maxLetters)) {
            continue;
        }
        // Reachable has held for this count, and a length is taken only if the rest stays
        // reachable, so picking cannot run into a dead end. Words are therefore marked in taken
        // only when the layer succeeds.
        std::vector<std::size_t> picked;
        for (; words > 0; --words) {
            // The word lengths that still leave the rest of the layer fillable.
            std::array<bool, ThemeLibrary::kMaxWordLength + 1> fits{};
            for (std::size_t length = ThemeLibrary::kMinWordLength; length < spare.size(); ++length) {
                if (spare[length] == 0) {
                    continue;
                }
                LengthCounts rest = spare;
                --rest[length];
                const auto letters = static_cast<int>(length);
                // For two words of 7 letters in all from lengths 3, 4 and 5, the 3 fits as the 4
                // remains, but the 5 would need a word of 2.
                fits[length] = Reachable(rest, words - 1, minLetters - letters, maxLetters - letters);
            }
            std::vector<std::size_t> candidates;
            int lowest = 0;
            for (std::size_t i = 0; i < theme.words.size(); ++i) {
                if (taken[i] || !fits[theme.words[i].size()]) {
                    continue;
                }
                // A lower rank restarts the list, so it ends with the fitting words of the lowest
                // rank, and the draw below decides among equals.
                if (candidates.empty() || rank[i] < lowest) {
                    candidates.clear();
                    lowest = rank[i];
                }
                if (rank[i] == lowest) {
                    candidates.push_back(i);
                }
            }
            const std::size_t chosen = candidates[rng.Below(candidates.size())];
            taken[chosen] = true;
            // Kept in step with taken, because the next round tests reachability from spare.
            --spare[theme.words[chosen].size()];
            minLetters -= static_cast<int>(theme.words[chosen].size());
            maxLetters -= static_cast<int>(theme.words[chosen].size());
            picked.push_back(chosen);
        }
        return picked;
    }
    return std::nullopt;
}

std::string Uppercase(std::string word) {
    for (char& c : word) {
        // Holds for the letters a to z alone; another character would be shifted to something
        // else.
        c = static_cast<char>(c - 'a' + 'A');
    }
    return word;
}

// The words of one level from one theme in list order, or nothing if the theme cannot fill it.
// The words marked in taken are closed to it from the start; of the others, those of the lowest
// rank are taken first.
std::optional<std::vector<std::size_t>> PickLevel(const Theme& theme, const std::vector<int>& rank, const LevelPlan& plan,
                                                  std::vector<bool> taken, Rng& rng) {
    // taken is this call's own copy: the layers share it, so no word is picked twice, and a theme
    // that fails leaves the caller's marks alone.
    std::vector<std::size_t> level;
    for (const LayerPlan& layer : plan.layers) {
        std::optional<std::vector<std::size_t>> picked = PickLayer(theme, rank, layer, taken, rng);
        if (!picked) {
            return std::nullopt;
        }
        // Short words come first within a layer, and equal lengths keep the order they were picked
        // in. Sorting the whole level instead would mix the words of its layers.
        std::stable_sort(picked->begin(), picked->end(), [&theme](std::size_t a, std::size_t b) {
            return theme.words[a].size() < theme.words[b].size();
        });
        level.insert(level.end(), picked->begin(), picked->end());
    }
    return level;
}

std::string LevelKey(std::vector<std::string> words) {
    // Sorted, so the same words in another order give the same key; the spaces keep AB, C apart
    // from A, BC.
    std::sort(words.begin(), words.end());
    std::string key;
    for (const std::string& word : words) {
        key += word + ' ';
    }
    return key;
}

bool IsLinkWord(const std::string& word) {
    static const std::set<std::string> kLinkWords = {"a", "an", "and", "at", "in", "of", "on", "the"};
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return kLinkWords.contains(lower);
}

// The title, or the shortest-necessary form of it that fits `limit` characters.
std::string ShortTitle(const std::string& title, std::size_t limit) {
    // The first candidate that fits wins, so their order is the preference: the whole title, the
    // part before the first "and", then the ends of the title from its second word on. An end may
    // not start with a link word: "Birds of the Forest" within 10 characters gives "Forest".
    std::vector<std::string> candidates = {title};
    if (const std::size_t join = title.find(" and "); join != std::string::npos) {
        candidates.push_back(title.substr(0, join));
    }
    std::istringstream in(title);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) {
        parts.push_back(part);
    }
    for (std::size_t first = 1; first < parts.size(); ++first) {
        if (!IsLinkWord(parts[first])) {
            std::string tail = parts[first];
            for (std::size_t i = first + 1; i < parts.size(); ++i) {
                tail += ' ' + parts[i];
            }
            candidates.push_back(tail);
        }
    }
    for (const std::string& candidate : candidates) {
        if (candidate.size() <= limit) {
            return candidate;
        }
    }
    std::string cut = title.substr(0, limit);
    while (!cut.empty() && cut.back() == ' ') {
        cut.pop_back();
    }
    return cut;
}

}  // namespace

std::string LevelPlanner::LevelName(const std::string& title, int occurrence, int uses) {
    // Room is kept for the theme's largest number, even in the unnumbered first name, so its
    // levels share one short title. With 12 uses that is 3 characters: a space and two digits.
    const std::size_t suffix = uses > 1 ? 1 + std::to_string(uses).size() : 0;
    const std::string shortTitle = ShortTitle(title, kMaxNameLength - suffix);
    return occurrence > 1 ? shortTitle + ' ' + std::to_string(occurrence) : shortTitle;
}

std::vector<bool> LevelPlanner::Closed(const Theme& theme, const LevelPlan& plan,
                                       const std::unordered_map<std::string, int>& lastUse, int position) const {
    std::vector<bool> closed(theme.words.size());
    for (std::size_t i = 0; i < theme.words.size(); ++i) {
        const std::string& word = theme.words[i];
        const int band = bands_.Band(word);
        const auto used = lastUse.find(word);
        // lastUse goes by the word, not the theme, so a word shared by two themes is barred in
        // both. With a gap of 30, a word used at position 10 opens again at 41.
        closed[i] = static_cast<int>(word.size()) > plan.maxWordLength || band == 0 || band > plan.rarestBand ||
                    (used != lastUse.end() && position - used->second <= kRepeatGap);
    }
    return closed;
}

std::vector<int> LevelPlanner::Ranks(const Theme& theme, const std::vector<int>& wordUses, int position) const {
    // The hundreds of positions left until kRareWordsSettleAt, rounded up, and 0 from there on. At
    // 250 positions before it wait is 3, so a word one band further along kBands ranks like one
    // used three times more.
    const int wait = std::max(0, kRareWordsSettleAt - position + 99) / 100;
    std::vector<int> ranks(theme.words.size());
    for (std::size_t i = 0; i < theme.words.size(); ++i) {
        const int band = bands_.Band(theme.words[i]);
        const auto rarer = std::find(WordList::kBands.begin(), WordList::kBands.end(), band) - WordList::kBands.begin();
        ranks[i] = wordUses[i] + wait * static_cast<int>(rarer);
    }
    return ranks;
}

std::vector<LevelEntry> LevelPlanner::Plan(int count) const {
    const int lastSwappedId = LevelOrder::kFirstSwappedId + LevelOrder::kSwappedCount - 1;
    // Positions 1 to 9 take ids 1402 to 1410, so a shorter catalogue would hold ids beyond its own
    // count.
    if (count < lastSwappedId) {
        throw std::runtime_error("the default level order plays level ids up to " + std::to_string(lastSwappedId) +
                                 "; " + std::to_string(count) + " levels are too few");
    }
    const std::vector<Theme>& themes = library_.Themes();
    Rng rng(kSeed);
    std::vector<ThemeUse> uses(themes.size());
    for (std::size_t t = 0; t < themes.size(); ++t) {
        uses[t].wordUses.assign(themes[t].words.size(), 0);
        uses[t].order = rng.Next();
    }
    std::vector<std::size_t> byRecency(themes.size());
    for (std::size_t t = 0; t < themes.size(); ++t) {
        byRecency[t] = t;
    }

    std::set<std::string> seen;
    std::unordered_map<std::string, int> lastUse;  // each word's latest play position
    std::vector<LevelEntry> levels;
    std::vector<int> occurrences;  // the how-manieth level of its theme each level is
    int previousLetters = 0;
    for (int position = 1; position <= count; ++position) {
        // Themes without a level have position 0 and come first. The theme index settles equal
        // keys, so the result does not depend on how std::sort treats ties.
        std::sort(byRecency.begin(), byRecency.end(), [&uses](std::size_t a, std::size_t b) {
            return std::tie(uses[a].lastPosition, uses[a].order, a) < std::tie(uses[b].lastPosition, uses[b].order, b);
        });
        // Inside a pack every level has more letters than the one before; a pack's first has
        // fewer than the last of the pack before.
        const bool packStart = (position - 1) % DifficultyCurve::kPackSize == 0;
        std::optional<LevelEntry> level;
        // The themes are all tried at the narrowest range before slack widens it for another
        // round.
        for (int slack = 0; slack <= kMaxSlack && !level; ++slack) {
            const LevelPlan plan = DifficultyCurve::At(position, slack);
            for (std::size_t t : byRecency) {
                const std::optional<std::vector<std::size_t>> picked =
                    PickLevel(themes[t], Ranks(themes[t], uses[t].wordUses, position), plan, Closed(themes[t], plan, lastUse, position), rng);
                if (!picked) {
                    continue;
                }
                std::vector<std::string> words;
                int letters = 0;
                for (std::size_t i : *picked) {
                    words.push_back(Uppercase(themes[t].words[i]));
                    letters += static_cast<int>(themes[t].words[i].size());
                }
                // Tested on the letters picked, which may differ from the aim: full layers range
                // over 23 to 25, and slack moves the last layer.
                const bool rises = position == 1 || (packStart ? letters < previousLetters : letters > previousLetters);
                // The layers are split again from the flat word list, so their number must match
                // the plan's. The insert stands last, so that only accepted levels enter seen.
                if (!rises || WordLayers::Split(words).size() != plan.layers.size() || !seen.insert(LevelKey(words)).second) {
                    continue;
                }
                for (std::size_t i : *picked) {
                    ++uses[t].wordUses[i];
                    lastUse[themes[t].words[i]] = position;
                }
                uses[t].lastPosition = position;
                ++uses[t].levels;
                previousLetters = letters;
                level = LevelEntry{LevelOrder::Map(position), position, t, {}, std::move(words), plan.layers.size()};
                occurrences.push_back(uses[t].levels);
                break;
            }
        }
        if (!level) {
            throw std::runtime_error("no theme can fill the level at play position " + std::to_string(position));
        }
        levels.push_back(std::move(*level));
    }

    // Names wait until every theme's level count is known.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // occurrences runs parallel to levels in play order, so the names must be set before the
        // sort by id below.
        levels[i].name = LevelName(themes[levels[i].theme].title, occurrences[i], uses[levels[i].theme].levels);
    }
    std::sort(levels.begin(), levels.end(), [](const LevelEntry& a, const LevelEntry& b) { return a.id < b.id; });
    return levels;
}
