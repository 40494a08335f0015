// The services' files in the data folder: a replaced file holds its old text or the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/DataFiles.h"
#include "unit/platform/PlatformTestSupport.h"
#include "unit/platform/SyncRecorder.h"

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
    ASSERT_TRUE(platform::DataFiles::Write("cache.json", "old", platform::DataFiles::Durability::Lazy, &error)) << error;
    {
        io_test::FileSizeLimit limit(8);
        EXPECT_FALSE(platform::DataFiles::Write("cache.json", "a longer new text", platform::DataFiles::Durability::Lazy, &error));
    }
    EXPECT_EQ(error.rfind("cannot write ", 0), 0u) << error;
    EXPECT_EQ(io_test::ReadFile(data_ / "cache.json"), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"cache.json"});

    ASSERT_TRUE(platform::DataFiles::Write("cache.json", "a longer new text", platform::DataFiles::Durability::Lazy, &error)) << error;
    EXPECT_EQ(io_test::ReadFile(data_ / "cache.json"), "a longer new text");
    EXPECT_EQ(Names(), std::vector<std::string>{"cache.json"});
}

// A synced file reaches the disk before it takes its name, and the folder's new entry after; a
// lazy one is left to the system.
TEST_F(DataFilesTest, ASyncedReplaceSyncsTheFileThenItsFolderAndALazyOneNothing) {
    using platform::DataFiles;
    const std::string folder = std::filesystem::canonical(data_.Path()).string();
    struct Case {
        DataFiles::Durability durability;
        std::vector<std::string> synced;
    };
    const Case cases[] = {
        {DataFiles::Durability::Synced, {folder + "/earned.json.new", folder}},
        {DataFiles::Durability::Lazy, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.synced.size());
        platform_test::SyncRecorder syncs;
        std::string error;
        ASSERT_TRUE(DataFiles::Write("earned.json", "coins", c.durability, &error)) << error;
        EXPECT_EQ(syncs.Synced(), c.synced);
        EXPECT_EQ(io_test::ReadFile(data_ / "earned.json"), "coins");
    }
}

}  // namespace
