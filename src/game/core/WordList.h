#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A level's word list, the text of its word-list resource, and whether the game can play it.
//
// The text is cut at every line feed. The first line is the level's name, verbatim (a carriage
// return before its line feed stays). Every other line is one word, with every white-space
// character removed wherever it stands; an empty line is skipped, and a line of white space only
// gives an empty word.
struct WordList {
    std::string levelName;
    // In file order, case kept; none when the list cannot be played.
    std::vector<std::string> words;
    // Why the list cannot be played, for the log: bytes that are not UTF-8, or a letter of a word
    // without a letter picture. Empty when it can be played.
    std::string fault;

    // hasPicture tells whether a letter (one code point) has a letter picture.
    static WordList Read(std::string_view text, const std::function<bool(const std::string& letter)>& hasPicture);
};
