#pragma once
#include <SDL.h>

#include <string>

// Writes a surface as an 8-bit RGBA PNG with no row filters: a smooth drawing (a gradient) then
// deflates to long matches that inflate about twice as fast as libpng's adaptive filters, and
// smaller, with nothing to unfilter. Lossless: the decoded pixels are the surface's.
class PngWriter {
public:
    // False with SDL's error set on failure.
    static bool Write(SDL_Surface* image, const std::string& path);
};
