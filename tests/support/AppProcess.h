#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The app binary run as a process with exactly these arguments (no shell in between).
struct AppProcess {
    int exitCode = -1;  // -1: it did not exit normally
    std::string out;
    std::string err;

    // Runs program with args; its output goes through files in scratch, a folder that exists.
    static AppProcess Run(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch);
};

}  // namespace testing_support
