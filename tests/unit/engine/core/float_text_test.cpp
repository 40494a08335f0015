/*
 * Checks number formatting and parsing against exact texts, including values that binary floating
 * point cannot hold exactly.
 */
#include "engine/core/FloatText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// The shortest text that reads back, in std::to_chars's form: fixed unless scientific is shorter.
TEST(FloatTextTest, ShortestReadsBackInTheShorterForm) {
    // 0.001 and 1e-03 are equally long, so the fixed form wins; 1e-07 beats 0.0000001. Floats near
    // 123456789 lie 8 apart, and the nearest is 123456792.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {196.0f, "196"}, {1080.0f, "1080"}, {2142.0f, "2142"}, {1.99f, "1.99"}, {0.1f, "0.1"}, {2.625f, "2.625"},
        {-3.25f, "-3.25"}, {0.0f, "0"}, {0.001f, "0.001"}, {1e-7f, "1e-07"}, {1e20f, "1e+20"}, {123456789.0f, "123456792"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatText::Shortest(c.value), c.text) << c.text;
}

TEST(FloatTextTest, FixedRoundsToItsDecimals) {
    EXPECT_EQ(FloatText::Fixed(0.5, 2), "0.50");
    // The float nearest to 1.005 lies slightly below it, so it rounds down.
    EXPECT_EQ(FloatText::Fixed(1.005f, 2), "1.00");
    EXPECT_EQ(FloatText::Fixed(-2.675, 1), "-2.7");
    EXPECT_EQ(FloatText::Fixed(3.0, 0), "3");
}

TEST(FloatTextTest, ParseReadsOnlyAWholeNumber) {
    EXPECT_EQ(FloatText::Parse("1.99"), 1.99);
    EXPECT_EQ(FloatText::Parse("-1e-07"), -1e-07);
    EXPECT_EQ(FloatText::Parse("196"), 196.0);
    // Spaces, trailing letters and a value too large for a double all give no number.
    for (const char* text : {"", " 1", "1 ", "1.5x", "x", "1e999"}) EXPECT_EQ(FloatText::Parse(text), std::nullopt) << text;
}

}  // namespace
}  // namespace engine
