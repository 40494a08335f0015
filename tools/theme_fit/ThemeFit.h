#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level_builder/ThemeLibrary.h"
#include "word_meanings/WordNet.h"

// Whether the words of a theme belong to it, judged on WordNet (see README.md beside this file).
// A theme is anchored by the words of its title (but for link words and words too wide, such as
// "the", "parts", "things") and the anchors its line in the fit list adds; a theme word fits when
//   - it is an anchor, or
//   - one of its synsets reaches a synset of an anchor going up its kinds (hypernyms and instance
//     hypernyms: is a kind of, kKinds) as far as they go, with at most kSteps of the links of
//     belonging on the way (kLinks: is a part, member or substance of; its topic, region or usage
//     domain; a derivation, a pertainym, a similar adjective, an attribute), or
//   - the gloss of one of its synsets names an anchor (or its singular, for a title's plural), or
//     the gloss of an anchor's synset names it (as a whole word, or with a plural "s" or "es");
// else a line of the fit list gives the reason it was judged to fit by review.
class ThemeFit {
public:
    static constexpr int kSteps = 2;
    static constexpr std::string_view kKinds[] = {"@", "@i"};
    static constexpr std::string_view kLinks[] = {"#m", "#s", "#p", ";c", ";r", ";u", "+", "\\", "&", "="};

    // The fit list: "slug = anchor anchor ..." adds anchors to a theme, "slug + word word ... :
    // reason" marks words judged to fit by review; blank lines and lines starting with '#' are
    // skipped. Throws
    // std::runtime_error, naming the line, for a malformed line or a review without a reason.
    static ThemeFit Read(const std::filesystem::path& path);

    void AddAnchors(const std::string& slug, const std::vector<std::string>& anchors);
    void AddReview(const std::string& slug, const std::string& word, const std::string& reason);

    // The anchors of theme: its title's words and those of its line.
    std::vector<std::string> Anchors(const Theme& theme) const;
    // Whether WordNet ties word to one of the anchors, as above.
    static bool Fits(const WordNet& wordnet, const std::string& word, const std::vector<std::string>& anchors);

    // One line per fault: a theme word that neither fits nor is reviewed, an anchor WordNet lacks,
    // a review of a word that is no word of its theme or that fits without it, a line naming no
    // theme.
    std::vector<std::string> Faults(const ThemeLibrary& themes, const WordNet& wordnet) const;

private:
    std::map<std::string, std::vector<std::string>> anchors_;
    std::map<std::string, std::map<std::string, std::string>> reviews_;
};
