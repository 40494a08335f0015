#pragma once
#include <string>

namespace platform {

// The crash-reporting service: crash.log in the data folder, one line per entry with its local
// time, its kind ("log" or "exception") and its message, line breaks written as \n.
class CrashReporting {
public:
    static constexpr const char* kFile = "crash.log";

    static void Log(const std::string& message);
    static void RecordException(const std::string& message);
};

}  // namespace platform
