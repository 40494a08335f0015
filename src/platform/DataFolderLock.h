#pragma once
#include <string>

namespace platform {

// One process at a time on a data folder: an exclusive lock (flock) on the folder's lexicomb.lock,
// held while the object lives. The system drops it with the process, so a killed run leaves no
// stale lock behind.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "lexicomb.lock";

    enum class Result { Taken, HeldElsewhere, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Locks the lock file of the existing folder dir, creating the file; the reason of a failure
    // goes into error. Another process's lock is not waited for.
    Result Take(const std::string& dir, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace platform
