/*
 * Renders letters through a LetterArtist and judges the raw RGBA bytes it returns, four per pixel
 * in row order, so placement, colour and repeatability are checked without reference images. Each
 * test gets its own artist from the fixture and asserts IsOpen first, since the later checks mean
 * nothing without a font. A picture of size 0 stands for a letter that could not be drawn.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "letter_art/LetterArtist.h"

namespace {

constexpr int kSize = 96;

class LetterArtTest : public ::testing::Test {
protected:
    LetterArtist artist{LETTER_ART_FONT, kSize, 72};

    // Where the picture's opacity is centred, in pixels.
    static void InkCentre(const LetterArtist::Picture& picture, double& x, double& y) {
        double sum = 0.0;
        x = y = 0.0;
        for (int row = 0; row < picture.size; ++row) {
            for (int column = 0; column < picture.size; ++column) {
                // Alpha is the fourth byte of a pixel: row 1, column 2 of a 96 pixel picture is
                // byte (96 + 2) * 4 + 3 = 395.
                const double alpha = picture.rgba[static_cast<size_t>((row * picture.size + column) * 4 + 3)];
                sum += alpha;
                x += alpha * column;
                y += alpha * row;
            }
        }
        // A fully transparent picture makes this 0 / 0, and the resulting NaN fails the
        // EXPECT_NEAR checks.
        x /= sum;
        y /= sum;
    }
};

TEST_F(LetterArtTest, EveryLetterIsDrawnInTheMiddleOfItsPicture) {
    ASSERT_TRUE(artist.IsOpen());
    for (char letter : std::string("AIMWQ")) {
        for (const LetterArtist::Look& look : LetterArtist::Looks()) {
            SCOPED_TRACE(std::string(1, letter) + " " + look.name);
            const LetterArtist::Picture picture = artist.Render(static_cast<char32_t>(letter), look);
            ASSERT_EQ(picture.size, kSize);
            ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(kSize * kSize * 4));
            double x = 0.0;
            double y = 0.0;
            InkCentre(picture, x, y);
            // The centre may stray 9.6 pixels sideways from 48, and 11.52 up or down.
            EXPECT_NEAR(x, kSize / 2.0, kSize * 0.1);
            EXPECT_NEAR(y, kSize / 2.0, kSize * 0.12);
            // The corners stay clear.
            EXPECT_EQ(picture.rgba[3], 0);
            EXPECT_EQ(picture.rgba.back(), 0);
        }
    }
}

TEST_F(LetterArtTest, TheLooksFillWithTheirOwnColour) {
    ASSERT_TRUE(artist.IsOpen());
    for (const LetterArtist::Look& look : LetterArtist::Looks()) {
        SCOPED_TRACE(look.name);
        const LetterArtist::Picture picture = artist.Render(U'I', look);
        // The middle of an I is solid fill.
        const size_t middle = static_cast<size_t>((kSize / 2 * kSize + kSize / 2) * 4);
        EXPECT_EQ(picture.rgba[middle + 0], look.fill.r);
        EXPECT_EQ(picture.rgba[middle + 1], look.fill.g);
        EXPECT_EQ(picture.rgba[middle + 2], look.fill.b);
        EXPECT_EQ(picture.rgba[middle + 3], 255);
    }
}

TEST_F(LetterArtTest, DrawsTheSamePixelsEveryTimeAndSavesThemAsPng) {
    ASSERT_TRUE(artist.IsOpen());
    const LetterArtist::Look& look = LetterArtist::Looks().front();
    const LetterArtist::Picture picture = artist.Render(U'R', look);
    EXPECT_EQ(picture.rgba, artist.Render(U'R', look).rgba);

    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "letter_art_R.png";
    ASSERT_TRUE(LetterArtist::SavePng(picture, path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, kSize);
    EXPECT_EQ(loaded->h, kSize);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_F(LetterArtTest, ALetterTheFontLacksGivesNoPicture) {
    ASSERT_TRUE(artist.IsOpen());
    // An emoji serves as the missing letter; a default picture must then be refused by SavePng.
    EXPECT_EQ(artist.Render(U'\U0001F600', LetterArtist::Looks().front()).size, 0);
    EXPECT_FALSE(LetterArtist::SavePng({}, (std::filesystem::path(testing::TempDir()) / "none.png").string()));
}

}  // namespace
