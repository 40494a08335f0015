#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/FileRotation.h"

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's log: every line goes to stderr, to the log file once one is open, and to the
// installed listeners (tests read them).
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    // The log file in the data folder, rotated past kFileRotateBytes (see FileRotation).
    static constexpr const char* kFileName = "lexicomb.log";
    static constexpr std::uintmax_t kFileRotateBytes = FileRotation::kRotateBytes;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Quiet mode keeps Info lines off stderr; the listeners and the file still get them.
    static void SetQuiet(bool quiet);

    // Appends every later line, with its local time and level, to <dataDir>/kFileName, creating
    // the folder if needed. A file that cannot be opened is a warning and the log goes on without
    // it. True when the file is open.
    static bool OpenFile(const std::string& dataDir, std::uintmax_t rotateBytes = kFileRotateBytes);
    static void CloseFile();
};

}  // namespace engine
