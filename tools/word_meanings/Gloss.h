#pragma once

#include <string>
#include <string_view>

// A WordNet gloss taken apart: the definition (the text before the first quoted example) and the
// shortest of its quoted examples, empty when it has none.
struct Gloss {
    std::string definition;
    std::string example;

    static Gloss Parse(std::string_view text);
};
