/*
 * Holds a folder's lock through an open descriptor: closing it, in the destructor or on a later
 * successful Take, releases the lock.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

DataFolderLock::Result DataFolderLock::Take(const std::string& dir, std::string& error) {
    const std::string path = (std::filesystem::path(dir) / kFileName).string();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + path + " (" + std::strerror(errno) + ")";
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno.
        const int reason = errno;
        close(fd);
        if (reason == EWOULDBLOCK) return Result::HeldElsewhere;
        error = "cannot lock " + path + " (" + std::strerror(reason) + ")";
        return Result::Failed;
    }
    // The former lock is released only once the new one is held, so a failed Take keeps it.
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return Result::Taken;
}

}  // namespace platform
