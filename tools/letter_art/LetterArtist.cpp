/*
 * Draws a letter as a square picture with a transparent background and saves it as PNG. Render
 * rasterises the glyph into coverage maps for shadow, outline and fill, blurs the shadow, and
 * blends the three from bottom to top in the colours of a look. Failures are reported by empty
 * results and not by exceptions, so callers check the picture or the result of SavePng. The font's
 * outline width is shared state that Coverage sets on each call, so one artist must not render
 * from two threads at once.
 */
#include "letter_art/LetterArtist.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace {

// Looks() repeats these red, green and blue values with a lower alpha for the shadows and the dark
// rim, so a change of ink has to be made there as well.
constexpr LetterArtist::Colour kInk{0x2b, 0x1d, 0x52, 1.0f};

// Two passes of a box blur of the given radius, along rows and columns.
void Blur(std::vector<float>& values, int size, int radius) {
    if (radius <= 0) return;
    // Holds the blurred line until it is complete. Writing straight back would feed values already
    // blurred into the sums of their neighbours.
    std::vector<float> line(static_cast<size_t>(size));
    // A second pass turns the flat box into a softer slope and spreads ink up to twice the radius.
    for (int pass = 0; pass < 2; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            for (int a = 0; a < size; ++a) {
                auto at = [&](int b) -> float& {
                    return horizontal ? values[static_cast<size_t>(a * size + b)] : values[static_cast<size_t>(b * size + a)];
                };
                for (int b = 0; b < size; ++b) {
                    float sum = 0.0f;
                    for (int k = std::max(0, b - radius); k <= std::min(size - 1, b + radius); ++k) sum += at(k);
                    // Divides by the full width even where the window is cut at the border, so the
                    // outside counts as empty. With radius 3, the first value of a line of ones
                    // becomes 4/7, and the shadow fades towards the edge.
                    line[static_cast<size_t>(b)] = sum / static_cast<float>(2 * radius + 1);
                }
                for (int b = 0; b < size; ++b) at(b) = line[static_cast<size_t>(b)];
            }
        }
    }
}

}  // namespace

const std::vector<LetterArtist::Look>& LetterArtist::Looks() {
    // Dark ink with a light rim for the pale unselected tile; white with a dark rim for the
    // saturated selected tile.
    static const std::vector<Look> looks{
        {"normal", kInk, {0xff, 0xff, 0xff, 0.6f}, 4, {0x2b, 0x1d, 0x52, 0.22f}, 5, 3},
        {"selected", {0xff, 0xff, 0xff, 1.0f}, {0x2b, 0x1d, 0x52, 0.5f}, 5, {0x2b, 0x1d, 0x52, 0.4f}, 6, 3},
    };
    return looks;
}

LetterArtist::LetterArtist(const std::string& fontPath, int size, int pointSize) : size_(size) {
    // SDL_ttf is started only if nobody has done so, which lets several artists share it. If the
    // font cannot be opened, font_ is null and Render returns an empty picture.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return;
    font_ = TTF_OpenFont(fontPath.c_str(), pointSize);
}

LetterArtist::~LetterArtist() {
    if (font_ != nullptr) TTF_CloseFont(font_);
}

// Returns size_ by size_ values from 0 to 1, row by row, or an empty vector when SDL fails. Needs
// an open font, which Render checks first. A positive offsetY moves the letter down.
std::vector<float> LetterArtist::Coverage(char32_t letter, int outlineWidth, int offsetY) {
    std::vector<float> coverage(static_cast<size_t>(size_ * size_), 0.0f);
    TTF_SetFontOutline(font_, outlineWidth);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(letter), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return {};
    // In this format the alpha is the fourth byte of a pixel on any machine, which alphaAt relies
    // on.
    SDL_Surface* glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (glyph == nullptr) return {};
    auto alphaAt = [glyph](int x, int y) {
        return static_cast<const uint8_t*>(glyph->pixels)[y * glyph->pitch + x * 4 + 3];
    };
    // The ink box, so that letters sit in the middle whatever their side bearings.
    int minX = glyph->w, minY = glyph->h, maxX = -1, maxY = -1;
    for (int y = 0; y < glyph->h; ++y) {
        for (int x = 0; x < glyph->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX >= 0) {
        // With a size of 128 and ink from column 3 to 42, this is (128 - 40) / 2 - 3 = 41: the ink
        // moves to columns 44 to 83, with 44 free on both sides. Outline and fill are centred
        // separately and so line up although their bitmaps differ in size.
        const int left = (size_ - (maxX - minX + 1)) / 2 - minX;
        const int top = (size_ - (maxY - minY + 1)) / 2 - minY + offsetY;
        for (int y = minY; y <= maxY; ++y) {
            for (int x = minX; x <= maxX; ++x) {
                const int cx = x + left;
                const int cy = y + top;
                // Ink that does not fit the square is cut off, not scaled down.
                if (cx < 0 || cy < 0 || cx >= size_ || cy >= size_) continue;
                coverage[static_cast<size_t>(cy * size_ + cx)] = static_cast<float>(alphaAt(x, y)) / 255.0f;
            }
        }
    }
    SDL_FreeSurface(glyph);
    return coverage;
}

LetterArtist::Picture LetterArtist::Render(char32_t letter, const Look& look) {
    if (font_ == nullptr || TTF_GlyphIsProvided32(font_, static_cast<Uint32>(letter)) == 0) return {};
    // The shadow is cast by the outlined shape, so it is as wide as the rim and not hidden beneath
    // it.
    std::vector<float> shadow = Coverage(letter, look.outlineWidth, look.shadowOffset);
    const std::vector<float> outline = Coverage(letter, look.outlineWidth, 0);
    const std::vector<float> fill = Coverage(letter, 0, 0);
    if (shadow.empty() || outline.empty() || fill.empty()) return {};
    Blur(shadow, size_, look.shadowBlur);

    Picture picture;
    picture.size = size_;
    picture.rgba.resize(static_cast<size_t>(size_ * size_ * 4));
    for (size_t i = 0; i < fill.size(); ++i) {
        // Premultiplied "over", bottom layer first.
        float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
        // For a fully covered pixel of the normal look, the alpha goes from 0.22 after the shadow
        // to 0.6 + 0.22 * 0.4 = 0.688 after the outline, and to 1 after the opaque fill, which
        // hides both.
        auto over = [&](const Colour& colour, float coverage) {
            const float alpha = colour.alpha * coverage;
            r = colour.r / 255.0f * alpha + r * (1.0f - alpha);
            g = colour.g / 255.0f * alpha + g * (1.0f - alpha);
            b = colour.b / 255.0f * alpha + b * (1.0f - alpha);
            a = alpha + a * (1.0f - alpha);
        };
        over(look.shadow, shadow[i]);
        over(look.outline, outline[i]);
        over(look.fill, fill[i]);
        auto byte = [](float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
        // PNG stores colours that are not multiplied by alpha, so the factor is divided out again.
        // White at half coverage has r = 0.5 and a = 0.5 and is saved as 255 with alpha 128. Empty
        // pixels skip the division by zero.
        const float unpremultiply = a > 0.0f ? 1.0f / a : 0.0f;
        picture.rgba[i * 4 + 0] = byte(r * unpremultiply);
        picture.rgba[i * 4 + 1] = byte(g * unpremultiply);
        picture.rgba[i * 4 + 2] = byte(b * unpremultiply);
        picture.rgba[i * 4 + 3] = byte(a);
    }
    return picture;
}

bool LetterArtist::SavePng(const Picture& picture, const std::string& path) {
    if (picture.size <= 0) return false;
    // The surface borrows the picture's pixels and does not copy or free them, so the picture must
    // outlive it. The cast is there because SDL takes a non-const pointer. The row length of size
    // * 4 matches the unpadded rows that Render makes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgba.data()), picture.size, picture.size, 32, picture.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
