#pragma once
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"

// One word of a level and its progress.
struct WordData {
    // Compared exactly, character by character.
    std::string word;
    // Letters revealed by the letter hint, counted from the first: 0 ... the word's letters.
    int hintShow = 0;
    // Found by the player or by a hint.
    bool completed = false;

    static constexpr auto kFields = std::make_tuple(engine::JsonField("word", &WordData::word),
                                                    engine::JsonField("hintShow", &WordData::hintShow),
                                                    engine::JsonField("completed", &WordData::completed));
};
