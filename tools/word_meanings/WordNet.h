#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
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
    // The sense at offset of part's data, its example one that shows word.
    Sense ReadSense(const Part& part, std::uint32_t offset, std::string_view word) const;

    std::array<Part, 4> parts_;
};
