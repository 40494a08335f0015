// Times, in one run, from process start to exit: the bare SDL program that presents one frame, and
// the app's way to a menu that takes touches (--headless --exit-when menu) on a fresh data folder
// (first start) and again on the same folder (returning start). Given a window size WxH (second
// argument) and a display (DISPLAY), it times the same in a window of that size: the bare program
// showing one frame against the app's first start to its menu; and the app's exit, from the quit
// request (SIGTERM, which SDL turns into its quit event) on its open menu to the end of the process.
// Prints the median and the fastest of each over the runs (first argument, default 10).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The headless runs have neither a video nor a sound device; the window runs have the display and
// a sound device that plays to nowhere, so that the mixer runs as on a phone.
enum class Devices { None, Window };

// Starts the program with its stdout to fd (or /dev/null when negative) and its stderr to
// /dev/null; its pid, or -1.
pid_t Spawn(std::vector<std::string> arguments, Devices devices, int stdoutFd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (devices == Devices::None) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return spawned ? pid : -1;
}

bool EndedWell(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Milliseconds from spawn to exit; negative when the program failed.
double TimeRun(std::vector<std::string> arguments, Devices devices) {
    const auto start = Clock::now();
    const pid_t pid = Spawn(std::move(arguments), devices, -1);
    const bool ok = pid > 0 && EndedWell(pid);
    const double ms = MsSince(start);
    return ok ? ms : -1.0;
}

// Milliseconds from the quit request to the end of the app started with arguments, once it has
// printed line and settled; negative when it failed.
double TimeExit(std::vector<std::string> arguments, const std::string& line) {
    int out[2];
    if (pipe(out) != 0) return -1.0;
    const pid_t pid = Spawn(std::move(arguments), Devices::Window, out[1]);
    close(out[1]);
    if (pid <= 0) {
        close(out[0]);
        return -1.0;
    }
    std::string printed;
    char buffer[256];
    bool seen = false;
    for (ssize_t n; !seen && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<size_t>(n));
        seen = printed.find(line + '\n') != std::string::npos;
    }
    if (!seen) kill(pid, SIGKILL);
    // The open screen's first animations pass; the quit comes to a waiting app.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = Clock::now();
    kill(pid, SIGTERM);
    const bool ok = EndedWell(pid) && seen;
    const double ms = MsSince(start);
    close(out[0]);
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
    const char* display = std::getenv("DISPLAY");
    const bool windows = argc > 2 && display != nullptr && *display != '\0';
    const std::string size = argc > 2 ? argv[2] : "";
    Series bare{"bare SDL frame", {}};
    Series first{"lexicomb first start", {}};
    Series returning{"lexicomb returning start", {}};
    Series bareWindow{"bare SDL window", {}};
    Series window{"lexicomb window start", {}};
    Series exit{"lexicomb window exit", {}};
    for (int i = 0; i < runs; ++i) {
        char pattern[] = "/tmp/lexicomb-startup-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (dir == nullptr) return 1;
        const std::vector<std::string> app{LEXICOMB_APP, "--headless", "--data-dir", dir, "--exit-when", "menu"};
        bare.ms.push_back(TimeRun({BARE_SDL_FRAME}, Devices::None));
        first.ms.push_back(TimeRun(app, Devices::None));
        returning.ms.push_back(TimeRun(app, Devices::None));
        std::filesystem::remove_all(dir);
        if (!windows) continue;
        const std::string windowDir = std::string(dir) + "-window";
        bareWindow.ms.push_back(TimeRun({BARE_SDL_FRAME, size, "0"}, Devices::Window));
        window.ms.push_back(TimeRun({LEXICOMB_APP, "--data-dir", windowDir, "--size", size, "--exit-when", "menu"}, Devices::Window));
        exit.ms.push_back(TimeExit({LEXICOMB_APP, "--data-dir", windowDir, "--size", size, "--open", "menu"}, "open: menu"));
        std::filesystem::remove_all(windowDir);
    }
    for (Series* series : {&bare, &first, &returning}) Print(*series);
    if (windows) {
        for (Series* series : {&bareWindow, &window, &exit}) Print(*series);
    }
    return 0;
}
