/*
 * Judges whether the words of each theme belong to it, by WordNet and by a fit list read from a
 * file. Read fills two tables keyed by theme slug: extra anchors, and words accepted for a stated
 * reason. Faults goes through the themes, gets the anchors of each from its title and the first
 * table, and asks Fits whether WordNet ties a word to one of them. A word needs either a tie or a
 * reason; having both is reported as well, which keeps the list down to the entries that matter.
 * Bad syntax in the list throws, while bad content is collected as messages.
 */
#include "theme_fit/ThemeFit.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "common/ListFile.h"

namespace {

// Title words that say nothing of the theme: link words, and words too wide to anchor one.
const std::set<std::string> kLinkWords = {"a", "an", "and", "at", "for", "in", "of", "on", "the", "to", "with",
                                          "parts", "things", "time", "verbs", "words"};

// The casts matter here and in IsLetter: the <cctype> functions are undefined for negative values
// other than EOF, and a non-ASCII byte is negative where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether text names term as a whole word, whatever the case, or with a plural "s" or "es". A
// collocation's '_' matches a space.
bool Names(std::string_view text, std::string term) {
    std::replace(term.begin(), term.end(), '_', ' ');
    const auto endsWord = [text](std::size_t i) { return i >= text.size() || !IsLetter(text[i]); };
    // The bound keeps text[at + i] inside the text; a text shorter than term is not searched at
    // all.
    for (std::size_t at = 0; at + term.size() <= text.size(); ++at) {
        // A match may not begin in the middle of a word: "cat" is not found in "concat".
        if (at > 0 && IsLetter(text[at - 1])) continue;
        // Only the text is lowered for the comparison, so term has to arrive in lower case.
        std::size_t i = 0;
        while (i < term.size() && Lower(text[at + i]) == term[i]) ++i;
        if (i < term.size()) continue;
        const std::size_t end = at + i;
        // For "cat", the texts "cat" and "Cats, dogs" match; "category" does not, since the match
        // is followed by a letter that starts neither plural ending. With end at the text's end,
        // substr gives an empty view instead of throwing.
        if (endsWord(end) || (text.substr(end, 1) == "s" && endsWord(end + 1)) || (text.substr(end, 2) == "es" && endsWord(end + 2))) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

}  // namespace

ThemeFit ThemeFit::Read(const std::filesystem::path& path) {
    ThemeFit fit;
    for (const ListFile::Line& line : ListFile::Read(path)) {
        const std::vector<std::string> tokens = Tokens(line.text);
        const auto fault = [&](const std::string& what) {
            return std::runtime_error(path.string() + ":" + std::to_string(line.number) + ": " + what);
        };
        // The size test comes first, so tokens[1] exists when it is read. Tokens are split at
        // white space, so '=' and '+' must stand alone.
        if (tokens.size() < 3 || (tokens[1] != "=" && tokens[1] != "+")) {
            throw fault("expected \"slug = anchor ...\" or \"slug + word ... : reason\"");
        }
        if (tokens[1] == "=") {
            // Several '=' lines for one slug add up, as AddAnchors appends.
            fit.AddAnchors(tokens[0], {tokens.begin() + 2, tokens.end()});
            continue;
        }
        // The ':' has to be a token of its own. The three tests below catch, in order, no words
        // before it, no colon, and no reason after it; colon + 1 is formed only once a colon is
        // known to exist.
        const auto colon = std::find(tokens.begin() + 2, tokens.end(), ":");
        if (colon == tokens.begin() + 2 || colon == tokens.end() || colon + 1 == tokens.end()) {
            throw fault("a review names its words, then ':' and why they fit");
        }
        std::string reason = *(colon + 1);
        // "pets + leash bowl : used with pets" stores the reason "used with pets" under both leash
        // and bowl. A later line for the same slug and word replaces the reason.
        for (auto it = colon + 2; it != tokens.end(); ++it) reason += ' ' + *it;
        for (auto it = tokens.begin() + 2; it != colon; ++it) fit.AddReview(tokens[0], *it, reason);
    }
    return fit;
}

void ThemeFit::AddAnchors(const std::string& slug, const std::vector<std::string>& anchors) {
    std::vector<std::string>& list = anchors_[slug];
    list.insert(list.end(), anchors.begin(), anchors.end());
}

void ThemeFit::AddReview(const std::string& slug, const std::string& word, const std::string& reason) { reviews_[slug][word] = reason; }

std::vector<std::string> ThemeFit::Anchors(const Theme& theme) const {
    std::vector<std::string> anchors;
    for (std::string word : Tokens(theme.title)) {
        // Punctuation goes before the link-word test, and a token without letters, such as "&",
        // ends up empty and is left out. "Things in the Kitchen" yields only "kitchen".
        std::erase_if(word, [](char c) { return !IsLetter(c); });
        std::transform(word.begin(), word.end(), word.begin(), Lower);
        if (!word.empty() && !kLinkWords.contains(word)) anchors.push_back(word);
    }
    if (const auto it = anchors_.find(theme.slug); it != anchors_.end()) anchors.insert(anchors.end(), it->second.begin(), it->second.end());
    return anchors;
}

// Tries the cheap ties first: the word is an anchor, an anchor's gloss names the word, the word's
// gloss names an anchor. Only then does it climb from the word's synsets towards those of the
// anchors. A word WordNet doesn't have can still fit by the first two.
bool ThemeFit::Fits(const WordNet& wordnet, const std::string& word, const std::vector<std::string>& anchors) {
    if (std::find(anchors.begin(), anchors.end(), word) != anchors.end()) return true;
    std::set<Synset> anchorSynsets;
    for (const std::string& anchor : anchors) {
        for (const Synset& synset : wordnet.Synsets(anchor)) {
            // The set is complete by the time the walk below needs it, since the loop is left
            // early only with a result.
            anchorSynsets.insert(synset);
            if (Names(wordnet.GlossText(synset), word)) return true;
        }
    }
    // A title names its theme in the plural ("Cats"), a gloss in the singular.
    std::vector<std::string> named;
    // Names accepts a plural in the text but not in the term, so singular forms are added:
    // "berries" gives "berry" and also "berrie", a harmless extra candidate, and "cats" gives
    // "cat".
    for (const std::string& anchor : anchors) {
        named.push_back(anchor);
        if (anchor.ends_with("ies")) named.push_back(anchor.substr(0, anchor.size() - 3) + "y");
        if (anchor.ends_with('s')) named.push_back(anchor.substr(0, anchor.size() - 1));
    }
    std::vector<Synset> frontier = wordnet.Synsets(word);
    for (const Synset& synset : frontier) {
        const std::string_view gloss = wordnet.GlossText(synset);
        if (std::any_of(named.begin(), named.end(), [gloss](const std::string& anchor) { return Names(gloss, anchor); })) return true;
    }
    // The kinds above a synset, all the way up, and at most kSteps of the other links on the way.
    std::map<Synset, int> steps;
    std::vector<std::pair<Synset, int>> open;
    for (const Synset& synset : frontier) open.emplace_back(synset, 0);
    while (!open.empty()) {
        // A copy, not a reference, because pop_back destroys the element.
        const auto [synset, used] = open.back();
        open.pop_back();
        // A synset is expanded again only if reached with fewer links used than before: after 1,
        // arriving with 0 leaves more links to spend, while arriving with 1 or 2 brings nothing
        // new. As the count must fall each time, the walk ends even if the pointers form a cycle.
        if (const auto it = steps.find(synset); it != steps.end() && it->second <= used) continue;
        steps[synset] = used;
        if (anchorSynsets.contains(synset)) return true;
        // Going up to a kind costs nothing; only the other links count towards kSteps.
        for (const Synset& kind : wordnet.Pointers(synset, kKinds)) open.emplace_back(kind, used);
        if (used < kSteps) {
            for (const Synset& linked : wordnet.Pointers(synset, kLinks)) open.emplace_back(linked, used + 1);
        }
    }
    return false;
}

std::vector<std::string> ThemeFit::Faults(const ThemeLibrary& themes, const WordNet& wordnet) const {
    std::vector<std::string> faults;
    std::set<std::string> slugs;
    for (const Theme& theme : themes.Themes()) {
        slugs.insert(theme.slug);
        const std::vector<std::string> anchors = Anchors(theme);
        // Only listed anchors must be in WordNet; title words that it lacks are not reported.
        if (const auto it = anchors_.find(theme.slug); it != anchors_.end()) {
            for (const std::string& anchor : it->second) {
                if (wordnet.Synsets(anchor).empty()) faults.push_back(theme.slug + ": the anchor '" + anchor + "' is not in WordNet");
            }
        }
        const auto reviewed = reviews_.find(theme.slug);
        const auto isReviewed = [&](const std::string& word) { return reviewed != reviews_.end() && reviewed->second.contains(word); };
        for (const std::string& word : theme.words) {
            const bool fits = Fits(wordnet, word, anchors);
            if (!fits && !isReviewed(word)) {
                faults.push_back(theme.slug + ": '" + word + "' does not fit \"" + theme.title +
                                 "\": WordNet ties none of its senses to the anchors, and no review says why it fits");
            } else if (fits && isReviewed(word)) {
                faults.push_back(theme.slug + ": the review of '" + word + "' is not needed: WordNet ties it to the theme");
            }
        }
        // Catches entries left behind when a word is misspelt in the list or no longer in the
        // theme; the loop over theme.words can't see them.
        if (reviewed != reviews_.end()) {
            for (const auto& entry : reviewed->second) {
                if (std::find(theme.words.begin(), theme.words.end(), entry.first) == theme.words.end()) {
                    faults.push_back(theme.slug + ": the review of '" + entry.first + "' names no word of the theme");
                }
            }
        }
    }
    // Runs after the theme loop because slugs has to hold every theme first. A list entry with an
    // unknown slug is never looked up above, so it would otherwise go unnoticed.
    for (const auto& entry : anchors_) {
        if (!slugs.contains(entry.first)) faults.push_back("the fit list names the theme '" + entry.first + "', which is no theme");
    }
    for (const auto& entry : reviews_) {
        if (!slugs.contains(entry.first)) faults.push_back("the fit list names the theme '" + entry.first + "', which is no theme");
    }
    return faults;
}
