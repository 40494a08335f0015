/*
 * Writes log messages and exceptions as escaped single lines to one file.
 */
#include "platform/CrashReporting.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/DataFiles.h"

namespace platform {
namespace {

// Backslashes are doubled so that an escaped line break stays distinct from a message that itself
// holds a backslash and an n.
std::string OneLine(const std::string& message) {
    std::string line;
    for (const char c : message) {
        if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            line += c;
        }
    }
    return line;
}

void Append(const char* kind, const std::string& message) {
    std::string error;
    const std::string line = engine::Clock::Now().ToIso8601() + " " + kind + " " + OneLine(message);
    // A failed write ends in a warning; the caller is not told.
    if (!DataFiles::AppendLine(CrashReporting::kFile, line, &error)) engine::Log::Warning("CrashReporting: " + error);
}

}  // namespace

void CrashReporting::Log(const std::string& message) { Append("log", message); }

void CrashReporting::RecordException(const std::string& message) { Append("exception", message); }

}  // namespace platform
