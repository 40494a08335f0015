/*
 * Sets a full file aside with one rename, reporting failure as text instead of an exception.
 */
#include "engine/core/FileRotation.h"

#include <system_error>

namespace engine {

// Appends after any extension: a.txt becomes a.txt.1.
std::filesystem::path FileRotation::OldFile(const std::filesystem::path& path) { return std::filesystem::path(path) += ".1"; }

std::optional<std::string> FileRotation::Rotate(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::rename(path, OldFile(path), ec);
    if (ec) return ec.message();
    return std::nullopt;
}

}  // namespace engine
