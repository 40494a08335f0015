#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "IoTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Resources;
using io_test::LogRecorder;
using io_test::TempDir;
using io_test::WriteFile;

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="64" height="32"/></svg>)";

std::string LittleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A mono 16-bit PCM WAV of the given number of silent samples at 8000 Hz.
std::string SilentWav(uint32_t samples) {
    const uint32_t dataBytes = samples * 2;
    return "RIFF" + LittleEndian(36 + dataBytes, 4) + "WAVE" + "fmt " + LittleEndian(16, 4) + LittleEndian(1, 2) +
           LittleEndian(1, 2) + LittleEndian(8000, 4) + LittleEndian(16000, 4) + LittleEndian(2, 2) + LittleEndian(16, 2) +
           "data" + LittleEndian(dataBytes, 4) + std::string(dataBytes, '\0');
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Resources::Root();
        Resources::SetRoot((dir_ / "assets"));
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Resources::SetRoot(previousRoot_);
    }
    std::string Asset(const std::string& path) const { return dir_ / ("assets/" + path); }

    TempDir dir_;
    std::string previousRoot_;
};

TEST_F(ResourcesTest, LoadTextTriesTxtThenJsonThenTheBarePath) {
    WriteFile(Asset("levels/one.txt"), "from txt");
    WriteFile(Asset("levels/two.json"), "{\"from\":\"json\"}");
    WriteFile(Asset("both.txt"), "txt wins");
    WriteFile(Asset("both.json"), "json loses");
    WriteFile(Asset("words.csv"), "a,b,c");
    WriteFile(Asset("raw"), "no extension");
    WriteFile(Asset("..dots"), "a name that starts with dots");
    const std::pair<const char*, const char*> cases[] = {
        {"levels/one", "from txt"}, {"levels/two", "{\"from\":\"json\"}"}, {"both", "txt wins"},
        {"words.csv", "a,b,c"},     {"raw", "no extension"},               {"..dots", "a name that starts with dots"},
    };
    for (const auto& [path, expected] : cases) {
        const auto text = Resources::LoadText(path);
        ASSERT_TRUE(text) << path;
        EXPECT_EQ(*text, expected) << path;
    }
}

TEST_F(ResourcesTest, LoadTextKeepsTheBytesButDropsAByteOrderMark) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xEF\xBB\xBFhello", "hello"},
        {"\xEF\xBB\xBF", ""},
        {"", ""},
        {"line one\r\nline two\n\n", "line one\r\nline two\n\n"},
        {"mid \xEF\xBB\xBF mark", "mid \xEF\xBB\xBF mark"},
        {"ünïcödé 🐝", "ünïcödé 🐝"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
    };
    for (const auto& [bytes, expected] : cases) {
        WriteFile(Asset("text.txt"), bytes);
        EXPECT_EQ(Resources::LoadText("text"), expected);
    }
}

TEST_F(ResourcesTest, AMissingTextIsNulloptAndNotLogged) {
    std::filesystem::create_directories(Asset("folder"));
    LogRecorder log;
    EXPECT_FALSE(Resources::LoadText("nothing/here"));
    EXPECT_FALSE(Resources::LoadText("folder"));
    EXPECT_EQ(log.Count(), 0u);
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedAndLogged) {
    WriteFile(dir_ / "secret.txt", "outside the root");
    WriteFile(Asset("inside.txt"), "inside");
    const char* refused[] = {"../secret", "/etc/hostname", "levels/../../secret", "levels/..", "..", ""};
    for (const char* path : refused) {
        LogRecorder log;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::LoadSprite(path)) << path;
        EXPECT_FALSE(Resources::LoadClip(path)) << path;
        EXPECT_EQ(log.Errors().size(), 3u) << path;
    }
    EXPECT_EQ(Resources::LoadText("inside"), "inside");
}

TEST_F(ResourcesTest, LoadSpritePrefersSvgAndCachesByPath) {
    WriteFile(Asset("art/star.svg"), kSvg);
    WriteFile(Asset("art/star.png"), "not read: the svg comes first");
    LogRecorder log;
    const auto sprite = Resources::LoadSprite("art/star");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Path(), Asset("art/star.svg"));
    EXPECT_TRUE(sprite->IsVector());
    EXPECT_EQ(Resources::LoadSprite("art/star"), sprite);
    Resources::ClearCache();
    const auto reloaded = Resources::LoadSprite("art/star");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, sprite);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourcesTest, LoadClipFindsWavThenOggAndCachesByPath) {
    WriteFile(Asset("sounds/tap.wav"), SilentWav(800));
    WriteFile(Asset("sounds/tap.ogg"), "OggS: not read, the wav comes first");
    WriteFile(Asset("sounds/win.ogg"), "OggS");
    const auto tap = Resources::LoadClip("sounds/tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->Name(), "tap");
    EXPECT_NEAR(tap->Length(), 0.1f, 1e-4f);
    const auto win = Resources::LoadClip("sounds/win");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Name(), "win");
    EXPECT_EQ(Resources::LoadClip("sounds/tap"), tap);
    Resources::ClearCache();
    EXPECT_NE(Resources::LoadClip("sounds/tap"), tap);
}

TEST_F(ResourcesTest, AMissingSpriteOrClipIsLoggedOncePerPath) {
    using Loader = bool (*)(const std::string&);
    const std::pair<const char*, Loader> loaders[] = {
        {"sprite", [](const std::string& path) { return Resources::LoadSprite(path) != nullptr; }},
        {"clip", [](const std::string& path) { return Resources::LoadClip(path) != nullptr; }},
    };
    for (const auto& [kind, load] : loaders) {
        SCOPED_TRACE(kind);
        LogRecorder log;
        EXPECT_FALSE(load("missing/one"));
        EXPECT_FALSE(load("missing/one"));
        EXPECT_FALSE(load("missing/two"));
        ASSERT_EQ(log.Errors().size(), 2u);
        EXPECT_NE(log.Errors()[0].find("missing/one"), std::string::npos) << log.Errors()[0];
        Resources::ClearCache();
        EXPECT_FALSE(load("missing/one"));
        EXPECT_EQ(log.Errors().size(), 3u);
    }
}

TEST_F(ResourcesTest, FontsLiveInTheFontsFolderOfTheRoot) {
    EXPECT_EQ(Resources::FontPath("Title"), Asset("fonts/Title.ttf"));
    Resources::SetRoot(LEXICOMB_ASSETS_DIR);
    EXPECT_EQ(Resources::DefaultFont(), std::string(LEXICOMB_ASSETS_DIR) + "/fonts/Roboto-Bold.ttf");
    EXPECT_TRUE(std::filesystem::is_regular_file(Resources::DefaultFont()));
}

}  // namespace
