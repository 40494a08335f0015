/*
 * Checks that gzip data inflates back to the original text, and that damaged, trailing or
 * oversized input is refused with an exact reason.
 */
#include "engine/io/Gzip.h"

#include <gtest/gtest.h>

#include <string>

#include "support/GzipBytes.h"

namespace {

using engine::Gzip;
using testing_support::GzipBytes;

TEST(GzipTest, InflatesWhatGzipHolds) {
    // The last text holds a zero byte, so its length of 8 is given; otherwise the literal would
    // end after three characters.
    const std::string texts[] = {"", "{\"private_ad\":[]}", std::string(300000, 'x') + "end", std::string("nul\0byte", 8)};
    for (const std::string& text : texts) {
        std::string reason;
        EXPECT_EQ(Gzip::Inflate(GzipBytes(text), reason), text);
        EXPECT_EQ(reason, "");
    }
}

TEST(GzipTest, RefusesDamagedDataWithTheReason) {
    const std::string packed = GzipBytes(std::string(5000, 'a') + "layout");
    std::string badLength = packed;
    // A gzip stream ends with the length of its contents, so changing the last byte breaks that
    // length and leaves the compressed data intact.
    badLength[badLength.size() - 1] = static_cast<char>(badLength.back() ^ 0x01);
    const std::pair<std::string, const char*> cases[] = {
        {"", "ends early"},
        {packed.substr(0, packed.size() - 1), "ends early"},
        {packed.substr(0, 10), "ends early"},
        {packed + "more", "bytes after the end of the stream"},
        {badLength, "incorrect length check"},
        {"plain text", "incorrect header check"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::string reason;
        EXPECT_FALSE(Gzip::Inflate(bytes, reason)) << expected;
        EXPECT_EQ(reason, expected);
    }
}

TEST(GzipTest, StopsPastTheLargestSize) {
    std::string reason;
    // One byte over the limit; a run of equal bytes keeps the packed input small.
    EXPECT_FALSE(Gzip::Inflate(GzipBytes(std::string(Gzip::kMaxInflatedBytes + 1, '\0')), reason));
    EXPECT_EQ(reason, "inflates past " + std::to_string(Gzip::kMaxInflatedBytes) + " bytes");
}

}  // namespace
