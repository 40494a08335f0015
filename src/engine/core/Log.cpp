/*
 * Passes a line to stderr, then to the listeners, then to the log file if one is open; quiet mode
 * holds back Info lines from stderr alone. One process-wide registry keeps the state, and a null
 * file handle means no file. The file counts its bytes as it grows and rotates after the line that
 * fills it. If opening or rotating fails, the handle stays null and logging goes on without the
 * file.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Both tables are indexed by the number of the LogLevel, so their order must match the enum's.
constexpr const char* kConsolePrefix[] = {"", "warning: ", "error: "};
constexpr const char* kFileLevel[] = {"INFO", "WARNING", "ERROR"};

// The open log file and its size so far.
struct LogFile {
    std::FILE* handle = nullptr;
    fs::path path;
    std::uintmax_t bytes = 0;
    std::uintmax_t rotateBytes = 0;

    void Close() {
        if (handle != nullptr) std::fclose(handle);
        handle = nullptr;
    }

    // Opens path for appending; on failure returns why.
    std::optional<std::string> Open() {
        handle = std::fopen(path.c_str(), "a");
        if (handle == nullptr) return std::string(std::strerror(errno));
        std::error_code ec;
        bytes = fs::file_size(path, ec);
        // An unreadable size counts as empty, so rotation then waits for rotateBytes of new lines.
        if (ec) bytes = 0;
        return std::nullopt;
    }

    // Moves the file to <path>.1 and starts an empty one; on failure the file is closed and
    // returns why.
    std::optional<std::string> Rotate() {
        // Closed before the rename, since an open handle would keep writing to the renamed file.
        Close();
        if (std::optional<std::string> why = FileRotation::Rotate(path)) return why;
        return Open();
    }

    // Writes one line; on a failed rotation returns why.
    std::optional<std::string> Append(LogLevel level, std::string_view line) {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const std::time_t seconds = system_clock::to_time_t(now);
        // The part within the second: 12345 ms since the epoch leaves 345.
        const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        std::tm local{};
        localtime_r(&seconds, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        const int written = std::fprintf(handle, "%s.%03d %s %.*s\n", stamp, static_cast<int>(millis),
                                         kFileLevel[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
        std::fflush(handle);
        if (written > 0) bytes += static_cast<std::uintmax_t>(written);
        // Checked after writing, so no line is split: with a limit of 100, a 10-byte line on 95
        // bytes brings 105, and the file rotates.
        return bytes >= rotateBytes ? Rotate() : std::nullopt;
    }
};

struct Registry {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool quiet = false;
    LogFile file;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

// Reached with the handle already null, so the warning's own Write skips the file instead of
// failing again.
void FileLost(const std::string& why) {
    Log::Warning("Log: cannot open the log file '" + Reg().file.path.string() + "' (" + why +
                 "); the log goes on without it");
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    Registry& reg = Reg();
    if (level != LogLevel::Info || !reg.quiet) {
        std::fprintf(stderr, "%s%.*s\n", kConsolePrefix[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
    const std::string text(line);
    // Because of the copy, a listener that another one removes during this pass still gets this
    // line.
    const auto listeners = reg.listeners;  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(level, text);
    // Last, so that a failure's warning follows the line that met it.
    if (reg.file.handle != nullptr) {
        if (const auto why = reg.file.Append(level, line)) FileLost(*why);
    }
}

int Log::AddListener(Listener listener) {
    Registry& reg = Reg();
    reg.listeners.emplace_back(reg.nextId, std::move(listener));
    // Ids are not reused, so a stale one removes nothing.
    return reg.nextId++;
}

void Log::RemoveListener(int id) {
    auto& listeners = Reg().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetQuiet(bool quiet) { Reg().quiet = quiet; }

bool Log::OpenFile(const std::string& dataDir, std::uintmax_t rotateBytes) {
    LogFile& file = Reg().file;
    file.Close();
    file.path = fs::path(dataDir) / kFileName;
    file.rotateBytes = rotateBytes;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    std::optional<std::string> why = ec ? std::optional(ec.message()) : file.Open();
    // A file already full from earlier runs is moved aside before the first new line.
    if (!why && file.bytes >= rotateBytes) why = file.Rotate();
    if (why) FileLost(*why);
    return file.handle != nullptr;
}

void Log::CloseFile() { Reg().file.Close(); }

}  // namespace engine
