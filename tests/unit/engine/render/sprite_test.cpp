/*
 * Loads small sprite files from the temp folder and checks what Sprite makes of them. For an SVG,
 * the native size must come from the root element's attributes. Files that cannot be drawn must
 * give a null sprite and one logged error naming the path. Log listeners are attached just around
 * the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

TEST(SpriteTest, SvgNativeSizeComesFromTheRootElement) {
    struct Case {
        const char* name;
        const char* root;
        Vector2 expected;
    };
    // Width and height win when they are plain numbers or px; otherwise the size is the last two
    // numbers of the viewBox. For "10,10,64,32" that is 64x32, with the origin left out.
    const Case cases[] = {
        {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", {120, 80}},
        {"px units, single quotes", R"(<svg width='12.5px' height = '20px'>)", {12.5f, 20}},
        {"viewBox only", R"(<svg viewBox="0 0 300 150">)", {300, 150}},
        {"viewBox with commas", R"(<svg viewBox="10,10,64,32">)", {64, 32}},
        {"percent falls back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 40 30">)", {40, 30}},
        {"stroke-width is not width", R"(<svg stroke-width="3" viewBox="0 0 7 9">)", {7, 9}},
        {"attributes after a prolog", "<?xml version=\"1.0\"?>\n<svg\n  height=\"5\"\n  width=\"6\">", {6, 5}},
    };
    const fs::path path = fs::path(testing::TempDir()) / "lexicomb-sprite-size.svg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file. The temporary stream closes at the end of the
        // statement, so Load sees the complete document.
        std::ofstream(path) << c.root << "<rect width=\"1\" height=\"1\"/></svg>";
        const auto sprite = Sprite::Load(path.string());
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->IsVector());
        EXPECT_EQ(sprite->NativeSize(), c.expected);
        EXPECT_EQ(sprite->Path(), path.string());
        EXPECT_FALSE(sprite->Bytes().empty());
    }
    fs::remove(path);
}

TEST(SpriteTest, FilesThatCannotBeDrawnAreRefused) {
    struct Case {
        const char* name;
        const char* fileName;
        const char* content;  // null: no file
        const char* logged;
    };
    const Case cases[] = {
        {"missing", "missing.svg", nullptr, "Sprite not found: "},
        {"not a PNG", "fake.png", "not a png at all", "neither SVG nor PNG"},
        {"not an SVG", "text.svg", "hello world", "without a size"},
        {"SVG without a size", "sizeless.svg", "<svg width=\"100%\"><rect width=\"1\" height=\"1\"/></svg>",
         "without a size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = fs::path(testing::TempDir()) / ("lexicomb-sprite-" + std::string(c.fileName));
        // Null content writes nothing, which makes the missing-file case.
        if (c.content != nullptr) std::ofstream(path) << c.content;
        std::vector<std::string> errors;
        const int listener = Log::AddListener([&errors](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        EXPECT_FALSE(Sprite::Load(path.string()));
        // Detached before the ASSERT below can leave the test, as the lambda refers to the local
        // errors.
        Log::RemoveListener(listener);
        // One error per refused file, and an ASSERT because the checks after it index the first
        // entry.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(path.string()), std::string::npos) << errors[0];
        // Removing a file that was not written is no error, so the missing case needs no special
        // handling.
        fs::remove(path);
    }
}

TEST(SpriteTest, BorderMeansNineSlice) {
    Sprite sprite;
    EXPECT_FALSE(sprite.HasBorder());
    // One side above zero is enough to count as a border.
    sprite.borderTop = 4;
    EXPECT_TRUE(sprite.HasBorder());
}

}  // namespace
