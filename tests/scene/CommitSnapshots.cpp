/*
 * Puts a layer of its own over SQLite's default VFS and copies a folder after each successful sync
 * of a write-ahead log. Open prepares a SnapshotFile in front of the underlying file's bytes; its
 * method table then passes calls through, and only the sync adds work. A sync reaches the living
 * CommitSnapshots through the file-level watcher pointer. The constructor must therefore run
 * before the connections to be watched are opened, and copies are made only between Start and
 * Stop.
 */
#include "scene/CommitSnapshots.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace scene_test {
namespace {

CommitSnapshots* watcher = nullptr;
sqlite3_vfs* underlying = nullptr;
sqlite3_vfs layer{};

bool IsSharedMemory(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.size() >= 4 && name.compare(name.size() - 4, 4, "-shm") == 0;
}

void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        // The shared-memory index is rebuilt from the log by the next connection.
        if (entry.is_regular_file() && !IsSharedMemory(entry.path())) {
            std::filesystem::copy_file(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

// A file of the layer: its own header, then the underlying file.
struct SnapshotFile {
    sqlite3_file base;
    bool log;

    // The underlying file starts right behind this header, in the same block that SQLite
    // allocates; szOsFile below has to cover both sizes.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<SnapshotFile*>(file)->Real(); }

    static int Sync(sqlite3_file* file, int flags) {
        const int rc = Real(file)->pMethods->xSync(Real(file), flags);
        // Copies only after the sync has succeeded, so the log in the copy already holds what was
        // synced. Syncs of other files, such as the main database, make no copy.
        if (rc == SQLITE_OK && reinterpret_cast<SnapshotFile*>(file)->log && watcher != nullptr && watcher->watching_) watcher->Take();
        return rc;
    }
};

namespace {

// Every other call goes to the underlying file as it is.
template <auto Member, typename... Args>
int Forward(sqlite3_file* file, Args... args) {
    return (SnapshotFile::Real(file)->pMethods->*Member)(SnapshotFile::Real(file), args...);
}

// The entries are matched by position, so they must keep the order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {
    3,
    Forward<&sqlite3_io_methods::xClose>,
    Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    SnapshotFile::Sync,
    Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    Forward<&sqlite3_io_methods::xLock, int>,
    Forward<&sqlite3_io_methods::xUnlock, int>,
    Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    Forward<&sqlite3_io_methods::xSectorSize>,
    Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    [](sqlite3_file* file) { SnapshotFile::Real(file)->pMethods->xShmBarrier(SnapshotFile::Real(file)); },
    Forward<&sqlite3_io_methods::xShmUnmap, int>,
    Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* opened = reinterpret_cast<SnapshotFile*>(file);
    opened->log = (flags & SQLITE_OPEN_WAL) != 0;
    const int rc = underlying->xOpen(underlying, name, opened->Real(), flags, outFlags);
    // SQLite closes a file whose methods are set, even after a failed open.
    opened->base.pMethods = opened->Real()->pMethods != nullptr ? &kMethods : nullptr;
    return rc;
}

}  // namespace

CommitSnapshots::CommitSnapshots(std::filesystem::path watched, std::filesystem::path into)
    : watched_(std::move(watched)), into_(std::move(into)) {
    if (underlying == nullptr) {
        underlying = sqlite3_vfs_find(nullptr);
        // Starting from a copy of the default VFS keeps all its other functions; only the name,
        // the file size and the opening differ.
        layer = *underlying;
        layer.pNext = nullptr;
        layer.zName = "commit-snapshots";
        layer.szOsFile = static_cast<int>(sizeof(SnapshotFile)) + underlying->szOsFile;
        layer.xOpen = Open;
    }
    // The 1 makes the layer the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&layer, 1);
    watcher = this;
}

CommitSnapshots::~CommitSnapshots() {
    watcher = nullptr;
    sqlite3_vfs_unregister(&layer);
    sqlite3_vfs_register(underlying, 1);
}

void CommitSnapshots::Start() {
    // The first copy is the state before any watched commit: three log syncs after it give four
    // copies.
    Take();
    watching_ = true;
}

std::vector<std::filesystem::path> CommitSnapshots::Stop() {
    watching_ = false;
    return taken_;
}

void CommitSnapshots::Take() {
    taken_.push_back(into_ / std::to_string(taken_.size()));
    CopyFiles(watched_, taken_.back());
}

void CommitSnapshots::Restore(const std::filesystem::path& copy, const std::filesystem::path& folder) {
    // Emptied first, so that no newer log or index is left beside the restored database.
    std::filesystem::remove_all(folder);
    CopyFiles(copy, folder);
}

}  // namespace scene_test
