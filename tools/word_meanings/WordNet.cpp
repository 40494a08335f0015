/*
 * Loads WordNet's index, exception and data files into memory and answers queries about words and
 * synsets from them. Load parses the index and exception files up front but keeps each data file
 * as raw text, because the index refers to synsets by byte offset into it. A word query goes
 * through Lemmas to index entries, and their offsets lead through Line to the synset's text.
 * Meanings ranks and trims the senses for display, while Synsets, Pointers and GlossText expose
 * the synsets and the links between them. Malformed data lines are found only when a query reads
 * them, so queries can throw as well as Load.
 */
#include "word_meanings/WordNet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "word_meanings/Gloss.h"

namespace {

// Ties a part's one-letter code to the name its files carry, as in index.noun, data.noun and
// noun.exc.
struct PartFiles {
    char code;
    const char* name;
};
// The position in this array is the part's index throughout: parts_, kEndings and the result of
// Lemmas share it, and Meanings breaks ties by it. Reordering it means reordering kEndings too.
constexpr std::array<PartFiles, 4> kParts{{{'n', "noun"}, {'v', "verb"}, {'a', "adj"}, {'r', "adv"}}};

// A rule of inflection: cut suffix from the end of the word, then append replacement. With "ies"
// and "y", "berries" becomes "berry".
struct Ending {
    std::string_view suffix;
    std::string_view replacement;
};
// WordNet's regular endings per part of speech, in the order kParts lists them.
const std::array<std::vector<Ending>, 4> kEndings{{
    {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
}};

// The shortest word a closed compound is split into.
constexpr std::size_t kMinCompoundPart = 2;

// Binary mode keeps the bytes as they are on disk; translated line ends would shift the text away
// from the offsets in the index.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a WordNet file other than its licence header (lines that start with two spaces).
std::vector<std::string> Records(const std::filesystem::path& path) {
    std::istringstream in(ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && !line.starts_with("  ")) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Splits at runs of whitespace, so no field is empty and trailing spaces add none.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Reads a decimal number that must fill the whole field: "12x", "-1" and a value too large for
// size_t all throw. Leading zeros are fine, so "00001740" gives 1740. The line serves only the
// error message.
std::size_t Number(const std::string& field, const std::string& line) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) {
        throw std::runtime_error("not a number '" + field + "' in: " + line);
    }
    return value;
}

}  // namespace

WordNet WordNet::Load(const std::filesystem::path& dir) {
    WordNet wordnet;
    for (std::size_t p = 0; p < kParts.size(); ++p) {
        Part& part = wordnet.parts_[p];
        part.code = kParts[p].code;
        const std::string name = kParts[p].name;
        // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
        for (const std::string& line : Records(dir / ("index." + name))) {
            const std::vector<std::string> fields = Fields(line);
            if (fields.size() < 4) throw std::runtime_error("short index line: " + line);
            const std::size_t senses = Number(fields[2], line);
            // The offsets follow four fixed fields, the pointer symbols and two more counts. With
            // one pointer symbol they start at 4 + 1 + 2 = 7, so a lemma with two senses must have
            // exactly 9 fields.
            const std::size_t offsetsAt = 4 + Number(fields[3], line) + 2;
            if (fields.size() != offsetsAt + senses) throw std::runtime_error("index line with a wrong count: " + line);
            Entry entry;
            // The field just before the offsets is the tagged count. It is capped at the number of
            // senses so that it stays a valid count of leading offsets.
            entry.tagged = std::min(Number(fields[offsetsAt - 1], line), senses);
            for (std::size_t i = offsetsAt; i < fields.size(); ++i) {
                entry.offsets.push_back(static_cast<std::uint32_t>(Number(fields[i], line)));
            }
            part.index.emplace(fields[0], std::move(entry));
        }
        // inflected base...
        for (const std::string& line : Records(dir / (name + ".exc"))) {
            std::vector<std::string> fields = Fields(line);
            if (fields.size() < 2) throw std::runtime_error("exception line without a base form: " + line);
            // An irregular form may have several base forms, and all of them are kept.
            part.exceptions[fields[0]].assign(fields.begin() + 1, fields.end());
        }
        // Kept whole, licence header included, since the offsets count from the start of the file.
        part.data = ReadFile(dir / ("data." + name));
    }
    return wordnet;
}

// Finds the index entries for word, one list per part of speech, trying ever looser readings of
// it. The pointers refer into parts_, so they hold only while this object and its indexes stay in
// place. All four lists are empty when no stage finds anything.
std::array<std::vector<const WordNet::Entry*>, 4> WordNet::Lemmas(std::string_view word) const {
    std::array<std::vector<const Entry*>, 4> lemmas;
    bool found = false;
    const auto add = [&](std::size_t p, const std::string& lemma) {
        const auto it = parts_[p].index.find(lemma);
        // Different endings or base forms can lead to the same lemma, so an entry already listed
        // is not added again. Candidates that are not in the index are simply dropped.
        if (it != parts_[p].index.end() && std::find(lemmas[p].begin(), lemmas[p].end(), &it->second) == lemmas[p].end()) {
            lemmas[p].push_back(&it->second);
            found = true;
        }
    };
    // A stage runs over every part of speech, and only when the stages before it found nothing.
    const auto stage = [&](const auto& lookUp) {
        // Tested once before the loop over the parts, so a hit in one part does not stop the same
        // stage from trying the others.
        if (found) return;
        for (std::size_t p = 0; p < parts_.size(); ++p) lookUp(p);
    };
    const std::string key(word);
    stage([&](std::size_t p) { add(p, key); });
    stage([&](std::size_t p) {
        if (const auto it = parts_[p].exceptions.find(key); it != parts_[p].exceptions.end()) {
            for (const std::string& base : it->second) add(p, base);
        }
    });
    stage([&](std::size_t p) {
        for (const Ending& ending : kEndings[p]) {
            // The word must be longer than the suffix, so that at least one letter is left. For
            // the noun "foxes" the rules propose "foxe" and "fox", and the index decides which
            // exist.
            if (word.size() > ending.suffix.size() && word.ends_with(ending.suffix)) {
                add(p, std::string(word.substr(0, word.size() - ending.suffix.size())).append(ending.replacement));
            }
        }
    });
    // A closed compound of a collocation WordNet writes apart ("tea_bag") or hyphened ("log-in").
    stage([&](std::size_t p) {
        // Both halves keep at least kMinCompoundPart letters: "teabag" is tried as "te" + "abag",
        // "tea" + "bag" and "teab" + "ag", each with both joints. A word under four letters is not
        // split.
        for (std::size_t split = kMinCompoundPart; split + kMinCompoundPart <= word.size(); ++split) {
            for (const char joint : {'_', '-'}) {
                add(p, std::string(word.substr(0, split)).append(1, joint).append(word.substr(split)));
            }
        }
    });
    return lemmas;
}

std::string_view WordNet::Line(const Part& part, std::uint32_t offset) const {
    // synset_offset lex_filenum ss_type w_cnt word lex_id ... | gloss
    const std::string_view data = part.data;
    const std::size_t end = data.find('\n', offset);
    // When offset lies past the data, the empty view fails the check below. When no newline
    // follows, substr stops at the end of the data.
    const std::string_view line = offset < data.size() ? data.substr(offset, end - offset) : std::string_view{};
    char expected[16];
    // A synset line begins with its own offset in eight digits, so 1740 must meet "00001740 ".
    // This catches an offset that points into the middle of a line or comes from data that does
    // not match the index.
    std::snprintf(expected, sizeof expected, "%08u ", static_cast<unsigned>(offset));
    if (!line.starts_with(expected) || line.find(" | ") == std::string_view::npos) {
        throw std::runtime_error("no synset line at offset " + std::to_string(offset) + " of data for part '" + part.code + "'");
    }
    return line;
}

Sense WordNet::ReadSense(const Part& part, std::uint32_t offset, std::string_view word) const {
    const std::string_view line = Line(part, offset);
    // Line has already made sure that the separator exists, so the search cannot fail; 3 is the
    // separator's length.
    const Gloss gloss = Gloss::Parse(line.substr(line.find(" | ") + 3), word);
    // MeaningsFile writes these strings into tab-separated lines, where a tab would split a field.
    // A carriage return can appear if the data has two-character line ends, because Line cuts only
    // at the newline.
    if ((gloss.definition + gloss.example).find_first_of("\t\r") != std::string::npos) {
        throw std::runtime_error("a tab or carriage return in the gloss at offset " + std::to_string(offset));
    }
    return {part.code, gloss.definition, gloss.example};
}

const WordNet::Part& WordNet::PartOf(char code) const {
    // Adjective satellites ('s') live in the adjective data.
    const char part = code == 's' ? 'a' : code;
    const auto it = std::find_if(parts_.begin(), parts_.end(), [part](const Part& p) { return p.code == part; });
    // Codes reach this point from pointer fields in the data as well as from callers, so an
    // unknown one is reported instead of being mapped to some part.
    if (it == parts_.end()) throw std::runtime_error(std::string("no part of speech '") + code + "'");
    return *it;
}

std::vector<std::string> WordNet::Head(Synset synset) const {
    const std::string_view line = Line(PartOf(synset.pos), synset.offset);
    // The gloss is cut off before splitting so that its words cannot be mistaken for fields.
    return Fields(std::string(line.substr(0, line.find(" | "))));
}

std::vector<Synset> WordNet::Synsets(std::string_view word) const {
    const std::array<std::vector<const Entry*>, 4> lemmas = Lemmas(word);
    std::vector<Synset> synsets;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        for (const Entry* entry : lemmas[p]) {
            for (const std::uint32_t offset : entry->offsets) {
                const Synset synset{parts_[p].code, offset};
                // Two lemmas of one word may share a synset; it keeps the place where it was first
                // met.
                if (std::find(synsets.begin(), synsets.end(), synset) == synsets.end()) synsets.push_back(synset);
            }
        }
    }
    return synsets;
}

std::vector<Synset> WordNet::Pointers(Synset synset, std::span<const std::string_view> symbols) const {
    // offset lex_filenum ss_type w_cnt (two hex digits), each word and its lex_id, p_cnt, then each
    // pointer: symbol offset pos source/target
    const std::vector<std::string> head = Head(synset);
    const std::string line = std::to_string(synset.offset) + " of part '" + synset.pos + "'";
    // stoul alone would accept a sign or stop quietly at a stray character, so the digits are
    // checked first.
    if (head.size() < 4 || head[3].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw std::runtime_error("no word count in the synset at " + line);
    }
    // The word count is hexadecimal and each word takes two fields. "01" puts the pointer count at
    // field 6, and "0a", ten words, puts it at field 24.
    const std::size_t countAt = 4 + 2 * std::stoul(head[3], nullptr, 16);
    if (countAt >= head.size()) throw std::runtime_error("no pointer count in the synset at " + line);
    const std::size_t pointers = Number(head[countAt], line);
    // Extra fields are allowed, since verb synsets list their sentence frames after the pointers.
    if (countAt + 1 + 4 * pointers > head.size()) throw std::runtime_error("too few pointers in the synset at " + line);
    std::vector<Synset> targets;
    for (std::size_t i = 0; i < pointers; ++i) {
        const std::size_t at = countAt + 1 + 4 * i;
        // Symbols are compared whole, so asking for "@" does not also bring "@i".
        if (std::find(symbols.begin(), symbols.end(), head[at]) == symbols.end()) continue;
        // PartOf turns a satellite's 's' into 'a', so the target compares equal to the same synset
        // as returned by Synsets. The source/target field is not read, so links between single
        // words count like links between whole synsets.
        const Synset target{PartOf(head[at + 2].front()).code, static_cast<std::uint32_t>(Number(head[at + 1], line))};
        if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
    }
    return targets;
}

// The view points into the loaded data and is valid only as long as this object keeps it.
std::string_view WordNet::GlossText(Synset synset) const {
    const std::string_view line = Line(PartOf(synset.pos), synset.offset);
    return line.substr(line.find(" | ") + 3);
}

// Gathers the senses of all lemmas as candidates, sorts them across the parts of speech, then
// reads glosses in that order until kMaxSenses are kept.
std::vector<Sense> WordNet::Meanings(std::string_view word) const {
    struct Candidate {
        // Place of the sense within its part, 0 for the most common; partTagged is the number of
        // tagged senses in that whole part.
        std::size_t rank;
        std::size_t partTagged;
        std::size_t part;
        std::uint32_t offset;
        bool tagged;
    };
    const std::array<std::vector<const Entry*>, 4> lemmas = Lemmas(word);
    std::vector<Candidate> candidates;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        std::vector<std::pair<std::uint32_t, bool>> senses;  // over the part's lemmas, each offset once
        for (const Entry* entry : lemmas[p]) {
            for (std::size_t i = 0; i < entry->offsets.size(); ++i) {
                const std::uint32_t offset = entry->offsets[i];
                if (std::none_of(senses.begin(), senses.end(), [&](const auto& sense) { return sense.first == offset; })) {
                    // Tagged senses come first in an entry, so the position alone tells whether
                    // this one is tagged.
                    senses.emplace_back(offset, i < entry->tagged);
                }
            }
        }
        const auto tagged = static_cast<std::size_t>(std::count_if(senses.begin(), senses.end(), [](const auto& sense) { return sense.second; }));
        for (std::size_t rank = 0; rank < senses.size(); ++rank) {
            candidates.push_back({rank, tagged, p, senses[rank].first, senses[rank].second});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // a and b are swapped for partTagged to put the larger count first. With 5 tagged verb
        // senses and 2 tagged noun senses the order is verb 0, noun 0, verb 1, noun 1. Rank and
        // part together are unique, so the order does not depend on how sort treats ties.
        return std::tuple(a.rank, b.partTagged, a.part) < std::tuple(b.rank, a.partTagged, b.part);
    });
    std::vector<Sense> meanings;
    for (std::size_t i = 0; i < candidates.size() && meanings.size() < kMaxSenses; ++i) {
        // The first candidate is kept even when untagged, so a word that was found has at least
        // one meaning and does not look missing to MeaningsFile. The loop skips instead of
        // stopping because a tagged sense can follow an untagged one: a part without tagged senses
        // still places its rank 0 before another part's rank 1.
        if (i > 0 && !candidates[i].tagged) continue;
        Sense sense = ReadSense(parts_[candidates[i].part], candidates[i].offset, word);
        // A sense that says again what one before it says ("be agreeable or acceptable to", "be
        // agreeable or acceptable") is left out.
        const bool repeats = std::any_of(meanings.begin(), meanings.end(), [&sense](const Sense& shown) {
            return shown.definition.starts_with(sense.definition) || sense.definition.starts_with(shown.definition);
        });
        // A repeat takes up none of the kMaxSenses places, so the next candidate gets its chance.
        if (!repeats) meanings.push_back(std::move(sense));
    }
    return meanings;
}
