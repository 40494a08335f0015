/*
 * Checks the three ways a log line can go: to the console on stderr, to listeners and to a file.
 * Quiet mode affects the console alone, and the file takes lines only while it is open. The later
 * cases cover a folder that has to be made, one that cannot be used, and the move of a full file
 * to a single previous one. Each test writes into its own temporary folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogFileReader.h"
#include "unit/engine/io/IoTestSupport.h"

using namespace engine;
using testing_support::LogFileReader;

namespace {

// The log's console mode and file are process-wide: each case starts and ends with the defaults.
class LogTest : public ::testing::Test {
protected:
    // The file is closed here, before dir_ is destroyed together with the fixture.
    void TearDown() override {
        Log::CloseFile();
        Log::SetQuiet(false);
    }
    std::string LogFile() const { return dir_ / Log::kFileName; }
    // There is just this one older file, so a further rotation replaces its content.
    std::string PreviousLogFile() const { return dir_ / (std::string(Log::kFileName) + ".1"); }

    io_test::TempDir dir_;
};

void WriteOneOfEach() {
    Log::Info("info line");
    Log::Warning("warning line");
    Log::Error("error line");
}

TEST_F(LogTest, QuietKeepsOnlyInfoOffTheConsoleAndListenersStillGetEverything) {
    struct Case {
        bool quiet;
        std::string console;
    };
    const Case cases[] = {
        {true, "warning: warning line\nerror: error line\n"},
        {false, "info line\nwarning: warning line\nerror: error line\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quiet ? "quiet" : "verbose");
        Log::SetQuiet(c.quiet);
        // Created anew for each case, so the count of 3 below does not include lines of the case
        // before.
        io_test::LogRecorder recorder;
        ::testing::internal::CaptureStderr();
        WriteOneOfEach();
        // Info lines reach the console bare, while warnings and errors carry their level in front.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.console);
        EXPECT_EQ(recorder.Of(LogLevel::Info), std::vector<std::string>{"info line"});
        EXPECT_EQ(recorder.Count(), 3u);
    }
}

TEST_F(LogTest, TheFileGetsEveryLineWithItsTimeAndLevelAfterTheLinesOfEarlierRuns) {
    Log::SetQuiet(true);
    Log::Info("before the file: console and listeners only");
    ASSERT_TRUE(Log::OpenFile(dir_.Path().string()));
    WriteOneOfEach();
    Log::CloseFile();
    // Written between the two openings, so it must be missing from the file. The second OpenFile
    // appends, otherwise the three lines of the first run would be lost.
    Log::Info("after the file");
    ASSERT_TRUE(Log::OpenFile(dir_.Path().string()));
    Log::Info("next run");

    EXPECT_EQ(LogFileReader::Entries(LogFile()), (std::vector<std::string>{"INFO info line", "WARNING warning line", "ERROR error line", "INFO next run"}));
}

TEST_F(LogTest, TheFileMakesItsFolder) {
    const std::string nested = dir_ / "a/b";
    ASSERT_TRUE(Log::OpenFile(nested));
    Log::Info("line");
    EXPECT_EQ(LogFileReader::Entries(nested + "/" + Log::kFileName), std::vector<std::string>{"INFO line"});
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsAWarningAndTheLogGoesOn) {
    // A plain file where the folder should be.
    const std::string notAFolder = dir_ / "file";
    io_test::WriteFile(notAFolder, "x");
    io_test::LogRecorder recorder;
    ::testing::internal::CaptureStderr();
    // Returns false and does not throw, and the capture around it holds just the output of this
    // one call.
    EXPECT_FALSE(Log::OpenFile(notAFolder));
    const std::string console = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(recorder.Warnings().size(), 1u);
    EXPECT_NE(recorder.Warnings()[0].find(notAFolder), std::string::npos) << recorder.Warnings()[0];
    // Listeners get the plain message; the level prefix and the line end are added for the
    // console.
    EXPECT_EQ(console, "warning: " + recorder.Warnings()[0] + "\n");
    Log::Info("still logged");
    EXPECT_EQ(recorder.Of(LogLevel::Info), std::vector<std::string>{"still logged"});
}

TEST_F(LogTest, ABigFileMovesToThePreviousOneAndTheOlderIsDropped) {
    constexpr std::uintmax_t kRotateBytes = 300;
    Log::SetQuiet(true);
    ASSERT_TRUE(Log::OpenFile(dir_.Path().string(), kRotateBytes));
    // About 37 bytes a line: two rotations.
    constexpr int kLines = 20;
    // At about 37 bytes a line, the ninth line brings a file past 300 bytes (9 * 37 = 333). Twenty
    // lines thus make files of roughly 9, 9 and 2 lines, and the first of them is dropped.
    for (int i = 0; i < kLines; ++i) Log::Info("line " + std::to_string(i));

    const std::vector<std::string> previous = LogFileReader::Entries(PreviousLogFile());
    const std::vector<std::string> current = LogFileReader::Entries(LogFile());
    ASSERT_FALSE(previous.empty());
    ASSERT_FALSE(current.empty());
    EXPECT_LT(std::filesystem::file_size(LogFile()), kRotateBytes);
    // The previous file is at or above the limit because a file is moved only once it has reached
    // it, not before the line that would do so.
    EXPECT_GE(std::filesystem::file_size(PreviousLogFile()), kRotateBytes);
    // The two files hold the latest lines without a gap; the first ones are gone.
    std::vector<std::string> kept = previous;
    kept.insert(kept.end(), current.begin(), current.end());
    std::vector<std::string> expected;
    // Starts at the first line that should have survived: with 11 lines kept, that is 20 - 11 = 9.
    // A gap, a repeat or a wrong order then shows up in the comparison.
    for (int i = kLines - static_cast<int>(kept.size()); i < kLines; ++i) expected.push_back("INFO line " + std::to_string(i));
    EXPECT_EQ(kept, expected);
    EXPECT_NE(kept.front(), "INFO line 0");
}

TEST_F(LogTest, AFileAlreadyTooBigIsMovedAsideWhenOpened) {
    // 401 bytes against a limit of 300. The old content has to arrive in the previous file
    // unchanged, and the new file starts with the next line.
    io_test::WriteFile(LogFile(), std::string(400, 'x') + "\n");
    ASSERT_TRUE(Log::OpenFile(dir_.Path().string(), 300));
    Log::Info("fresh");
    EXPECT_EQ(io_test::ReadFile(PreviousLogFile()), std::string(400, 'x') + "\n");
    EXPECT_EQ(LogFileReader::Entries(LogFile()), std::vector<std::string>{"INFO fresh"});
}

}  // namespace
