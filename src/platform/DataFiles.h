#pragma once
#include <optional>
#include <string>

namespace platform {

// The services' files in the data folder of PlatformConfig. Without a data folder nothing is read
// or written.
class DataFiles {
public:
    // Whether a replaced file must survive a power loss: Synced files (what a player earned or paid
    // for) reach the disk, with their folder's entry, before the call returns; Lazy ones are left to
    // the system's cache.
    enum class Durability { Lazy, Synced };

    // <dataDir>/<name>; empty without a data folder.
    static std::string PathOf(const std::string& name);
    // Appends line and a line break. True when written, or when there is no data folder; false
    // with the reason in error otherwise.
    static bool AppendLine(const std::string& name, const std::string& line, std::string* error);
    // Replaces the file's text; the same results as AppendLine.
    static bool Write(const std::string& name, const std::string& text, Durability durability, std::string* error);
    // Replaces the text of the file at path at once: a write that fails or is cut short leaves the
    // old text. True when written or when path is empty; false with the reason in error otherwise.
    static bool Replace(const std::string& path, const std::string& text, Durability durability, std::string* error);
    // The whole text of a file at path; nullopt when it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
};

}  // namespace platform
