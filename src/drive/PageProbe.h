#pragma once
#include <string>

// What a browser test reads of the game in its page (the web build exports it as
// lexicomb_probe()): a JSON object with "board" (the board takes a word), "win" (the win popup
// is up), "lastLevel" (the player's stored furthest level) and "path", the canvas pixels (origin
// top-left) of the tiles that spell the next word on the board, in order, as a finger would go.
class PageProbe {
public:
    static std::string Json();
};
