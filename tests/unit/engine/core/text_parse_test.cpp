/*
 * Checks two text helpers: trimming, which leaves inner spaces alone, and integer parsing, which
 * gives an empty optional when the text is not one whole number.
 */
#include "engine/core/TextParse.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(TextParseTest, TrimmedDropsWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(engine::TextParse::Trimmed(" \t a b \r\n"), "a b");
    EXPECT_EQ(engine::TextParse::Trimmed(" \t "), "");
    EXPECT_EQ(engine::TextParse::Trimmed(""), "");
}

TEST(TextParseTest, ParseIntegerTakesOneWholeDecimalNumberThatFits) {
    struct Case {
        const char* text;
        std::optional<int> number;
    };
    // 2147483647 is the largest 32-bit int; one more must give no number rather than wrap.
    const Case cases[] = {
        {"7", 7},          {" 42\t", 42},    {"-3", -3},          {"+5", 5},           {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},         {" ", {}},           {"x", {}},           {"4 2", {}},
        {"1.5", {}},       {"+-1", {}},      {"0x10", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::TextParse::ParseInteger<int>(c.text), c.number) << c.text;
}

}  // namespace
