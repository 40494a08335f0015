#pragma once
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

// Draws single letters of a TrueType font as square RGBA pictures: the letter in its fill colour
// inside an outline, over a soft drop shadow, centred on its ink.
class LetterArtist {
public:
    struct Colour {
        uint8_t r, g, b;
        float alpha;  // 0..1
    };
    struct Look {
        std::string name;  // file suffix
        Colour fill;
        Colour outline;
        int outlineWidth;  // pixels
        Colour shadow;
        int shadowOffset;  // pixels downwards
        int shadowBlur;    // pixels
    };
    // One picture: straight (not premultiplied) RGBA, row by row from the top.
    struct Picture {
        int size = 0;
        std::vector<uint8_t> rgba;
    };

    // The looks of a tile letter: on an unselected and on a selected tile.
    static const std::vector<Look>& Looks();

    // Opens the font at pointSize for pictures of size x size pixels.
    LetterArtist(const std::string& fontPath, int size, int pointSize);
    ~LetterArtist();
    LetterArtist(const LetterArtist&) = delete;
    LetterArtist& operator=(const LetterArtist&) = delete;

    bool IsOpen() const { return font_ != nullptr; }
    // Empty (size 0) when the font lacks the letter.
    Picture Render(char32_t letter, const Look& look);
    // Writes the picture as PNG; false on failure.
    static bool SavePng(const Picture& picture, const std::string& path);

private:
    // Coverage (0..1) of the glyph drawn with the given outline width, centred on its ink.
    std::vector<float> Coverage(char32_t letter, int outlineWidth, int offsetY);

    TTF_Font* font_ = nullptr;
    int size_;
};
