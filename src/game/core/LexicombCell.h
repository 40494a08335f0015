#pragma once
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"

// One letter of a stored board layout: the tile that holds it and the word it belongs to.
struct LexicombCell {
    // Grid coordinates of the tile (the template's own).
    int x = 0;
    int y = 0;
    // One character of the word.
    std::string letter;
    // The whole word, as spelled in the level.
    std::string keyWord;
    // Index of the tile in the template's tile list; written by the generator, never read.
    int letterPosition = 0;

    static constexpr auto kFields = std::make_tuple(engine::JsonField("x", &LexicombCell::x), engine::JsonField("y", &LexicombCell::y),
                                                    engine::JsonField("letter", &LexicombCell::letter),
                                                    engine::JsonField("keyWord", &LexicombCell::keyWord),
                                                    engine::JsonField("letterPosition", &LexicombCell::letterPosition));
};
