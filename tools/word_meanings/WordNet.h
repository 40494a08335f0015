#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <compare>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One meaning of a word: its part of speech as WordNet codes it ('n' noun, 'v' verb, 'a'
// adjective, 'r' adverb), the definition and the shortest example, empty when there is none.
struct Sense {
    char pos = 'n';
    std::string definition;
    std::string example;

    bool operator==(const Sense&) const = default;
};

// One synset: the code of its part of speech ('n', 'v', 'a', 'r') and its offset in that part's data.
struct Synset {
    char pos = 'n';
    std::uint32_t offset = 0;

    auto operator<=>(const Synset&) const = default;
};

// WordNet's database read from its folder (index.POS, data.POS and POS.exc for noun, verb, adj and
// adv), answering the most common meanings of a word.
class WordNet {
public:
    static constexpr std::size_t kMaxSenses = 3;

    // Throws std::runtime_error for a missing file or a line that is not in WordNet's format.
    static WordNet Load(const std::filesystem::path& dir);

    // At most kMaxSenses senses of word, most common first; empty when WordNet lacks the word.
    // The word is looked up as a lemma; failing that in every part of speech, through the
    // exception lists of irregular forms; failing that, through the regular endings (plurals, verb
    // forms, comparatives); failing that, as a compound WordNet writes in two words or hyphened.
    // Only senses tagged in WordNet's concordance texts count as common, save
    // the first one: rank by rank, the part of speech with more tagged senses first. A sense whose
    // definition starts an earlier one's, or starts with it, is left out.
    std::vector<Sense> Meanings(std::string_view word) const;

    // Every synset of word, looked up as Meanings looks it up: part by part, each part's senses most
    // common first.
    std::vector<Synset> Synsets(std::string_view word) const;
    // The synsets that synset points to by one of symbols, WordNet's pointer symbols ("@" for a
    // hypernym, "#p" for a whole it is part of, ...), in the order of its line.
    std::vector<Synset> Pointers(Synset synset, std::span<const std::string_view> symbols) const;
    // The synset's gloss: its definition and examples.
    std::string_view GlossText(Synset synset) const;

private:
    struct Entry {
        std::vector<std::uint32_t> offsets;  // in data.POS, most frequent sense first
        std::size_t tagged = 0;              // how many of the first offsets are tagged senses
    };
    struct Part {
        char code = 'n';
        std::unordered_map<std::string, Entry> index;
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
        std::string data;
    };

    std::array<std::vector<const Entry*>, 4> Lemmas(std::string_view word) const;
    const Part& PartOf(char code) const;
    // The synset's line without its line end; throws std::runtime_error when no synset starts there.
    std::string_view Line(const Part& part, std::uint32_t offset) const;
    // The fields of the synset's line before its gloss.
    std::vector<std::string> Head(Synset synset) const;
    // The sense at offset of part's data, its example one that shows word.
    Sense ReadSense(const Part& part, std::uint32_t offset, std::string_view word) const;

    std::array<Part, 4> parts_;
};
