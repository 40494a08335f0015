// The data folder as processes see it: one run at a time holds it, a killed run leaves it free,
// and a folder the app cannot make or find is a clear error with exit code 2.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/DataFolderLock.h"
#include "support/AppProcess.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AppProcess;

// Runs the app as separate processes over one temporary data folder and reads the outcome from
// exit codes, stderr and the shared log. The tests about a folder in use first start a long run
// and wait until it both holds the lock and has logged its start. Only then do they start another
// run or kill the first. The number of start lines in the log tells how many runs got going. The
// remaining tests need no holder and check refusals with exit code 2, which differs from the code
// here for a folder in use.
constexpr int kFolderInUseExit = 3;

// Searched for letter by letter in the log, so it has to match the text the app writes exactly.
constexpr const char* kStartLine = "Perfomance InitializeCloudServices";

// The search moves on by one character, so overlapping matches count too: "aa" is found twice in
// "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// True once another process holds the lock of dir and has logged its start there; false if none
// does within a minute.
bool WaitUntilHeld(const fs::path& dir) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const fs::path file = dir / platform::DataFolderLock::kFileName;
    while (std::chrono::steady_clock::now() < deadline) {
        // Opened without O_CREAT: before the app has made the file this fails and the loop tries
        // again, so the probe never creates the lock file itself.
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            // LOCK_NB makes flock return at once instead of waiting for the holder. Only
            // EWOULDBLOCK means that someone else has the lock; another error does not count as
            // held. errno is read before close can change it.
            const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            close(fd);
            // The lock alone is not enough, since the tests count start lines afterwards and may
            // kill the holder straight away. Exactly one line is expected because the folder is
            // new.
            if (held && Count(io_test::ReadFile((dir / "lexicomb.log").string()), kStartLine) == 1) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

class AppDataFolder : public ::testing::Test {
protected:
    std::vector<std::string> Args(const std::string& frames) const { return {"--headless", "--data-dir", dir / "data", "--frames", frames}; }
    // A run that holds the data folder until it is killed.
    pid_t StartHolding() {
        // The holder gets a folder of its own, apart from the one handed to the later runs; Wait
        // must be given the same one.
        fs::create_directories(dir / "first");
        // The frame count is meant to outlast the test, so the run ends by the kill.
        const pid_t first = AppProcess::Start(LEXICOMB_APP, Args("1000000"), dir / "first");
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_GT(first, 0);
        EXPECT_TRUE(WaitUntilHeld(dir / "data"));
        return first;
    }

    // googletest builds a new fixture for each test, so each starts with an empty folder and no
    // start lines.
    io_test::TempDir dir;
};

TEST_F(AppDataFolder, ASecondRunOnAFolderInUseSaysSoAndTouchesNothing) {
    const pid_t first = StartHolding();
    const AppProcess second = AppProcess::Run(LEXICOMB_APP, Args("5"), dir.Path());
    EXPECT_EQ(second.exitCode, kFolderInUseExit) << second.err;
    EXPECT_NE(second.err.find("lexicomb: the game is already running with the data folder " + dir / "data"), std::string::npos)
        << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(Count(io_test::ReadFile(dir / "data/lexicomb.log"), kStartLine), 1u)
        << "the second run wrote nothing to the log";
    // Killed last, so the folder stays in use for the whole of the second run.
    AppProcess::Wait(first, dir / "first", SIGKILL);
}

TEST_F(AppDataFolder, ARunKilledWhileItHoldsTheFolderLeavesItFreeForTheNext) {
    // SIGKILL cannot be caught, so the app has no chance to clean up; the kernel drops the flock
    // when the process's descriptors close.
    AppProcess::Wait(StartHolding(), dir / "first", SIGKILL);
    // The file outlives the run, so its presence alone does not mean that the folder is in use.
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / platform::DataFolderLock::kFileName));
    const AppProcess next = AppProcess::Run(LEXICOMB_APP, Args("5"), dir.Path());
    EXPECT_EQ(next.exitCode, 0) << next.err;
    // One line from the killed run and one from this run: the log is continued, not started
    // afresh.
    EXPECT_EQ(Count(io_test::ReadFile(dir / "data/lexicomb.log"), kStartLine), 2u);
}

TEST_F(AppDataFolder, WithoutAHomeOrADataFolderTheAppRefusesToStart) {
    const AppProcess run = AppProcess::Run(LEXICOMB_APP, {"--headless", "--frames", "1"}, dir.Path(), {"HOME", "XDG_DATA_HOME"});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("lexicomb: no data folder: the per-user folder needs a home"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--data-dir DIR"), std::string::npos) << run.err;
}

// A regular file where the folder, or a folder above it, should be.
TEST_F(AppDataFolder, AFolderTheAppCannotMakeIsAClearErrorWithExitCode2) {
    io_test::WriteFile(dir / "file", "a file");
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // The --shots and --tour rows pass a usable data folder, so the failure can only come from the
    // option's own folder, which the message names.
    const Case cases[] = {
        {{"--data-dir", dir / "file"}, "lexicomb: cannot create the data folder " + dir / "file"},
        {{"--data-dir", dir / "file/data"}, "lexicomb: cannot create the data folder " + dir / "file/data"},
        {{"--data-dir", dir / "data", "--autoplay", "1", "--shots", dir / "file"}, "lexicomb: cannot create the folder " + dir / "file" + " of --shots"},
        {{"--data-dir", dir / "data", "--tour", dir / "file/tour"}, "lexicomb: cannot create the folder " + dir / "file/tour" + " of --tour"},
        {{"--make-level-positions", dir / "file/positions"},
         "lexicomb: cannot create the folder " + dir / "file/positions" + " of --make-level-positions"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Put in front, so that each option in the row keeps its value right behind it.
        args.insert(args.begin(), "--headless");
        SCOPED_TRACE(c.reason);
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, args, dir.Path());
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

}  // namespace
