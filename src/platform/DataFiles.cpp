/*
 * Resolves names against the configured data folder and does the reading, appending and replacing
 * of files there. Appends write straight to the target, while replacements write a sibling file
 * and rename it over the target. Both go through one write routine, which treats an empty path as
 * success, so callers need no check for a missing data folder.
 */
#include "platform/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/PlatformConfig.h"

namespace platform {
namespace {

// Reads errno, so call it right after the failing call, before another one can change it.
std::string Reason(const std::string& what, const std::string& path) { return what + " " + path + " (" + std::strerror(errno) + ")"; }

// Writes text into the file at path (appended, or replacing what it held), synced to the disk when
// durability asks for it.
bool Put(const std::string& path, const std::string& text, int mode, DataFiles::Durability durability, std::string* error) {
    if (path.empty()) return true;
    std::error_code ec;
    // An error here is ignored because open then fails and gives the reason.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644);
    std::string failure;
    if (fd < 0) {
        failure = Reason("cannot write", path);
    } else {
        // One write may take only part of the text: if 4 of 10 bytes go out, the next round starts
        // at byte 4 with 6 left. An interrupted call (EINTR) is simply tried again.
        for (size_t done = 0; done < text.size() && failure.empty();) {
            const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
            if (wrote > 0) {
                done += static_cast<size_t>(wrote);
            } else if (wrote < 0 && errno != EINTR) {
                failure = Reason("cannot write", path);
            }
        }
        if (failure.empty() && durability == DataFiles::Durability::Synced && fsync(fd) != 0) failure = Reason("cannot sync", path);
        // Some file systems report a write error only at close; an earlier failure keeps its own
        // reason.
        if (close(fd) != 0 && failure.empty()) failure = Reason("cannot write", path);
    }
    if (failure.empty()) return true;
    if (error != nullptr) *error = failure;
    return false;
}

// Makes a rename inside folder survive a power loss.
bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
    // A bare file name has an empty parent path, which means the current folder.
    const std::string path = folder.empty() ? std::string(".") : folder.string();
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && fsync(fd) == 0;
    // The reason is taken before close, which could overwrite errno.
    if (!synced && error != nullptr) *error = Reason("cannot sync the folder", path);
    if (fd >= 0) close(fd);
    return synced;
}

}  // namespace

std::string DataFiles::PathOf(const std::string& name) {
    const std::string& dir = PlatformConfig::Current().dataDir;
    return dir.empty() ? std::string() : (std::filesystem::path(dir) / name).string();
}

bool DataFiles::AppendLine(const std::string& name, const std::string& line, std::string* error) {
    return Put(PathOf(name), line + '\n', O_APPEND, Durability::Lazy, error);
}

bool DataFiles::Write(const std::string& name, const std::string& text, Durability durability, std::string* error) {
    return Replace(PathOf(name), text, durability, error);
}

bool DataFiles::Replace(const std::string& path, const std::string& text, Durability durability, std::string* error) {
    if (path.empty()) return true;
    // The text goes into a file beside it that then takes its name: whenever the process dies, the
    // file holds the old text or the new one, never a part.
    const std::string written = path + ".new";
    // O_TRUNC clears what a killed run may have left in the sibling file.
    if (!Put(written, text, O_TRUNC, durability, error)) {
        std::error_code ec;
        std::filesystem::remove(written, ec);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(written, path, ec);
    if (ec) {
        // The message is built first because the remove below reuses ec.
        if (error != nullptr) *error = "cannot replace " + path + " (" + ec.message() + ")";
        std::filesystem::remove(written, ec);
        return false;
    }
    // Syncing the file does not cover its new name, which is stored in the folder.
    return durability == Durability::Lazy || SyncFolder(std::filesystem::path(path).parent_path(), error);
}

std::optional<std::string> DataFiles::Read(const std::string& path) {
    std::error_code ec;
    // A folder or a missing file gives nullopt; an empty file gives an empty string.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace platform
