#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Registry {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    bool quiet = false;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    Registry& reg = Reg();
    if (level != LogLevel::Info || !reg.quiet) {
        std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
    }
    const std::string text(line);
    const auto listeners = reg.listeners;  // a listener may remove itself
    for (const auto& [id, listener] : listeners) listener(level, text);
}

int Log::AddListener(Listener listener) {
    Registry& reg = Reg();
    reg.listeners.emplace_back(reg.nextId, std::move(listener));
    return reg.nextId++;
}

void Log::RemoveListener(int id) {
    auto& listeners = Reg().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetQuiet(bool quiet) { Reg().quiet = quiet; }

}  // namespace engine
