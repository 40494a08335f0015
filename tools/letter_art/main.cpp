// Writes the tile letter pictures A-Z, one PNG per look: letter_art <font.ttf> <output folder>.
#include <filesystem>
#include <iostream>
#include <string>

#include "letter_art/LetterArtist.h"

// Opens the font once and saves one square picture for each pair of letter and look, stopping at
// the first that cannot be written, so earlier pictures stay in the folder. Wrong arguments give
// exit code 2, a font or write failure gives 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: letter_art <font.ttf> <output folder>\n";
        return 2;
    }
    constexpr int kPictureSize = 192;
    constexpr int kPointSize = 150;
    LetterArtist artist(argv[1], kPictureSize, kPointSize);
    if (!artist.IsOpen()) {
        std::cerr << "letter_art: cannot open the font " << argv[1] << "\n";
        return 1;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        for (const LetterArtist::Look& look : LetterArtist::Looks()) {
            // The letter becomes a string first because adding a char to the literal would be
            // pointer arithmetic.
            const std::filesystem::path path = folder / (std::string(1, letter) + "_" + look.name + ".png");
            if (!LetterArtist::SavePng(artist.Render(static_cast<char32_t>(letter), look), path.string())) {
                std::cerr << "letter_art: cannot write " << path << "\n";
                return 1;
            }
        }
    }
    return 0;
}
