/*
 * Runs a program as a child process and collects its exit code and output through two files in the
 * scratch folder. Run is Start followed by Wait. Those two share only the process id and the
 * folder, so both must be given the same scratch path, and children that run at the same time need
 * separate folders.
 */
#include "support/AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {
namespace {

std::filesystem::path OutFile(const std::filesystem::path& scratch) { return scratch / "app.out"; }
std::filesystem::path ErrFile(const std::filesystem::path& scratch) { return scratch / "app.err"; }

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

AppProcess AppProcess::Run(const std::filesystem::path& program, const std::vector<std::string>& args,
                           const std::filesystem::path& scratch, const std::vector<std::string>& unset) {
    const pid_t child = Start(program, args, scratch, unset);
    if (child < 0) return {};
    return Wait(child, scratch);
}

pid_t AppProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& args,
                        const std::filesystem::path& scratch, const std::vector<std::string>& unset) {
    const std::filesystem::path outFile = OutFile(scratch);
    const std::filesystem::path errFile = ErrFile(scratch);
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    // execv wants mutable, null-terminated strings. The copies are complete before a pointer is
    // taken, since growing the vector could move them.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Exit code 126 means the output files could not be set up, 127 that execv failed, as it
        // returns only then. _exit skips the exit handlers and stdio buffers inherited from the
        // parent.
        if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
        for (const std::string& variable : unset) unsetenv(variable.c_str());
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

AppProcess AppProcess::Wait(pid_t child, const std::filesystem::path& scratch, int signal) {
    if (signal != 0) kill(child, signal);
    AppProcess result;
    int status = 0;
    // A child ended by a signal fails WIFEXITED and keeps exitCode at -1.
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadAll(OutFile(scratch));
    result.err = ReadAll(ErrFile(scratch));
    return result;
}

}  // namespace testing_support
