// The app as a process: what a run shows on the console and writes into the log file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/LogFileReader.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogFileReader;

// The app is built beside the assets: it makes the board layouts the tests run over.
const fs::path kApp = fs::path(LEXICOMB_ASSETS_DIR).parent_path() / "lexicomb";

// A log file entry ("LEVEL text") as the console writes it: "text", "warning: text", "error: text".
std::string AsConsoleLine(const std::string& entry) {
    struct Level {
        std::string_view file;
        std::string_view console;
    };
    static constexpr Level kLevels[] = {{"INFO ", ""}, {"WARNING ", "warning: "}, {"ERROR ", "error: "}};
    for (const Level& level : kLevels) {
        if (entry.starts_with(level.file)) return std::string(level.console) + entry.substr(level.file.size());
    }
    return entry;
}

class AppConsole : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) / ("lexicomb-app-console-" + std::to_string(getpid()) + "-" +
                                               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a few headless frames over a fresh data folder; the lines it wrote on stderr.
    std::vector<std::string> Run(const std::string& options) {
        const fs::path console = dir_ / "stderr.txt";
        const std::string command = "'" + kApp.string() + "' --headless --frames 30 --data-dir '" + (dir_ / "data").string() +
                                    "' " + options + " >/dev/null 2>'" + console.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return LogFileReader::Lines(console);
    }
    // The log file's lines as the console would show them.
    std::vector<std::string> FileLines(bool infoToo) const {
        std::vector<std::string> lines;
        for (const std::string& entry : LogFileReader::Entries(dir_ / "data" / "lexicomb.log")) {
            const std::string shown = AsConsoleLine(entry);
            if (infoToo || shown.starts_with("warning: ") || shown.starts_with("error: ")) lines.push_back(shown);
        }
        return lines;
    }

    fs::path dir_;
};

TEST_F(AppConsole, TheConsoleShowsWarningsAndErrorsAndTheFileEveryLine) {
    const std::vector<std::string> console = Run("");
    // The boot logs Info lines, so the file holds more than the console.
    ASSERT_GT(FileLines(true).size(), FileLines(false).size());
    EXPECT_EQ(console, FileLines(false));
}

TEST_F(AppConsole, VerboseShowsEveryLineOnTheConsole) {
    const std::vector<std::string> console = Run("--verbose");
    ASSERT_FALSE(FileLines(true).empty());
    EXPECT_EQ(console, FileLines(true));
}

}  // namespace
