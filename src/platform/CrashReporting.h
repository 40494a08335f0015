#pragma once
#include <string>

namespace platform {

class CrashReporting {
public:
    static void Log(const std::string& message);
    static void RecordException(const std::string& message);
};

}  // namespace platform
