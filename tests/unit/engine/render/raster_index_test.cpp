/*
 * Checks the index of pre-made sprite rasters: fingerprints, size names, and the JSON form. The
 * cases lean on strictness, since a malformed index has to be refused as a whole instead of being
 * read in part. Round trips through ToJson and Parse tie the two directions together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RasterIndex.h"

using engine::RasterIndex;

namespace {

TEST(RasterIndexTest, FingerprintIsFnv1a64InHex) {
    EXPECT_EQ(RasterIndex::Fingerprint(""), "cbf29ce484222325");
    EXPECT_EQ(RasterIndex::Fingerprint("a"), "af63dc4c8601ec8c");
    // The explicit length 2 keeps the NUL byte in the string. The result stays 16 digits wide
    // whatever bytes go in.
    EXPECT_EQ(RasterIndex::Fingerprint(std::string("\0\xff", 2)).size(), 16u);
    EXPECT_NE(RasterIndex::Fingerprint("ab"), RasterIndex::Fingerprint("ba"));
}

TEST(RasterIndexTest, SizesAreWidthByHeightInPlainDigits) {
    // Sizes up to 8192 a side are accepted, and 8193 is not. Leading zeros, signs, a capital X and
    // trailing characters are refused, so a size has a single spelling, the one SizeName writes.
    const std::pair<const char*, std::optional<RasterIndex::Size>> cases[] = {
        {"1080x1920", RasterIndex::Size{1080, 1920}},
        {"1x1", RasterIndex::Size{1, 1}},
        {"8192x8192", RasterIndex::Size{8192, 8192}},
        {"8193x1", std::nullopt},
        {"0x10", std::nullopt},
        {"010x10", std::nullopt},
        {"10X10", std::nullopt},
        {"10x", std::nullopt},
        {"x10", std::nullopt},
        {"+10x10", std::nullopt},
        {"10x10 ", std::nullopt},
        {"10x10x10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(RasterIndex::ParseSize(text), expected) << text;
    EXPECT_EQ(RasterIndex::SizeName({540, 960}), "540x960");
    EXPECT_EQ(RasterIndex::FileName({540, 960}), "540x960.png");
}

TEST(RasterIndexTest, ReadsBackWhatItWrites) {
    RasterIndex index;
    index.entries["art/game/board_bg"] = {RasterIndex::Fingerprint("svg"),
                                          {{{1080, 1920}, RasterIndex::Fingerprint("big")},
                                           {{540, 960}, RasterIndex::Fingerprint("small")}}};
    // An entry without rasters must survive the round trip too.
    index.entries["art/ui/hex"] = {RasterIndex::Fingerprint("hex"), {}};
    const std::string json = index.ToJson();
    EXPECT_EQ(RasterIndex::Parse(json), index);
    // Writing the parsed index again has to give the same text, so the output depends on the
    // content alone.
    EXPECT_EQ(RasterIndex::Parse(json)->ToJson(), json);
    EXPECT_EQ(RasterIndex::Parse("{}"), RasterIndex{});
}

TEST(RasterIndexTest, RefusesAnythingElse) {
    // Both keys are required, extra keys are refused, and fingerprints must be 16 lowercase hex
    // digits: the uppercase and the 15-digit ones fail.
    const char* const cases[] = {
        "",
        "not json",
        "[]",
        R"({"art/x": []})",
        R"({"": {"source": "0123456789abcdef", "rasters": {}}})",
        R"({"art/x": {"source": "0123456789abcdef"}})",
        R"({"art/x": {"rasters": {}}})",
        R"({"art/x": {"source": "0123456789abcdef", "rasters": {}, "extra": 1}})",
        R"({"art/x": {"source": "0123456789ABCDEF", "rasters": {}}})",
        R"({"art/x": {"source": "0123456789abcde", "rasters": {}}})",
        R"({"art/x": {"source": 5, "rasters": {}}})",
        R"({"art/x": {"source": "0123456789abcdef", "rasters": []}})",
        R"({"art/x": {"source": "0123456789abcdef", "rasters": {"8x8": "nothex!!nothex!!"}}})",
        R"({"art/x": {"source": "0123456789abcdef", "rasters": {"0x8": "0123456789abcdef"}}})",
    };
    for (const char* text : cases) EXPECT_FALSE(RasterIndex::Parse(text)) << text;
}

}  // namespace
