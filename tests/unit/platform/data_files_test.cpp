// The services' files in the data folder: a replaced file holds its old text or the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DataFiles.h"
#include "unit/platform/PlatformTestSupport.h"

namespace {

class DataFilesTest : public platform_test::PlatformTest {
protected:
    // A temporary file left behind by a write would show up here as an extra name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(DataFilesTest, AWriteCutShortLeavesTheOldTextAndNoPartOfTheNew) {
    std::string error;
    ASSERT_TRUE(platform::DataFiles::Write("cache.json", "old", &error)) << error;
    {
        // The new text has 17 characters against a limit of 8, so the write fails partway. The
        // limit lasts for this block alone, which is why the same write succeeds further down.
        io_test::FileSizeLimit limit(8);
        EXPECT_FALSE(platform::DataFiles::Write("cache.json", "a longer new text", &error));
    }
    // A search from the back that may start at position 0 at the latest finds nothing but a
    // prefix, so this checks how the message begins.
    EXPECT_EQ(error.rfind("cannot write ", 0), 0u) << error;
    EXPECT_EQ(io_test::ReadFile(data_ / "cache.json"), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"cache.json"});

    ASSERT_TRUE(platform::DataFiles::Write("cache.json", "a longer new text", &error)) << error;
    EXPECT_EQ(io_test::ReadFile(data_ / "cache.json"), "a longer new text");
    EXPECT_EQ(Names(), std::vector<std::string>{"cache.json"});
}

}  // namespace
