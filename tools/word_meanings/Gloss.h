#pragma once

#include <string>
#include <string_view>

// A WordNet gloss taken apart: the definition (the text before the first quoted example) and the
// shortest of its quoted examples that shows word, empty when none does. A synset's examples may
// show another of its words; an example shows word when one of its words begins with word's first
// kStemLetters letters (or all of them, in a shorter word), whatever the case.
struct Gloss {
    static constexpr std::size_t kStemLetters = 4;

    std::string definition;
    std::string example;

    static Gloss Parse(std::string_view text, std::string_view word);
};
