// Times, in one run, from process start to exit: the bare SDL program that presents one frame, and
// the app's way to a menu that takes touches (--headless --exit-when menu) on a fresh data folder
// (first start) and again on the same folder (returning start). Prints the median and the fastest
// of each over the runs (first argument, default 10).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Milliseconds from spawn to exit; negative when the program failed.
double TimeRun(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid &&
                    WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return ok ? ms : -1.0;
}

struct Series {
    const char* name;
    std::vector<double> ms;
};

void Print(Series& series) {
    std::sort(series.ms.begin(), series.ms.end());
    if (series.ms.empty() || series.ms.front() < 0.0) {
        std::printf("%-28s failed\n", series.name);
        return;
    }
    std::printf("%-28s median %7.1f ms   fastest %7.1f ms\n", series.name, series.ms[series.ms.size() / 2], series.ms.front());
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Series bare{"bare SDL frame", {}};
    Series first{"lexicomb first start", {}};
    Series returning{"lexicomb returning start", {}};
    for (int i = 0; i < runs; ++i) {
        char pattern[] = "/tmp/lexicomb-startup-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (dir == nullptr) return 1;
        const std::vector<std::string> app{LEXICOMB_APP, "--headless", "--data-dir", dir, "--exit-when", "menu"};
        bare.ms.push_back(TimeRun({BARE_SDL_FRAME}));
        first.ms.push_back(TimeRun(app));
        returning.ms.push_back(TimeRun(app));
        std::filesystem::remove_all(dir);
    }
    for (Series* series : {&bare, &first, &returning}) Print(*series);
    return 0;
}
