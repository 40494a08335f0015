#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The app binary run as a process with exactly these arguments (no shell in between).
struct AppProcess {
    int exitCode = -1;  // -1: it did not exit normally
    std::string out;
    std::string err;

    // Runs program with args; its output goes through files in scratch, a folder that exists. The
    // environment variables named in unset are left out of its environment.
    static AppProcess Run(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch, const std::vector<std::string>& unset = {});
    // Starts it as Run does without waiting; its process id (negative when it could not start).
    static pid_t Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& scratch, const std::vector<std::string>& unset = {});
    // Waits for the end of a run started with Start in scratch, sending it signal first unless 0.
    static AppProcess Wait(pid_t child, const std::filesystem::path& scratch, int signal = 0);
};

}  // namespace testing_support
