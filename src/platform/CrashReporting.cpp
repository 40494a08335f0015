#include "platform/CrashReporting.h"

#include "engine/core/Log.h"

namespace platform {

void CrashReporting::Log(const std::string& message) { engine::Log::Info("CrashReporting log: " + message); }

void CrashReporting::RecordException(const std::string& message) { engine::Log::Info("CrashReporting exception: " + message); }

}  // namespace platform
