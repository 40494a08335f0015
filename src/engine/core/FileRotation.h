#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The data folder's files that grow line by line (the log, the analytics) are bounded alike: once
// one holds kRotateBytes or more it becomes <name>.1, replacing the older one, and a new file
// starts, so each takes at most about twice that.
class FileRotation {
public:
    static constexpr std::uintmax_t kRotateBytes = 2 * 1024 * 1024;

    // <path>.1, the older file kept.
    static std::filesystem::path OldFile(const std::filesystem::path& path);
    // Renames path to OldFile(path); nullopt when done, else why not.
    static std::optional<std::string> Rotate(const std::filesystem::path& path);
};

}  // namespace engine
