#pragma once
#include <string>
#include <vector>

namespace platform_test {

// Records the paths that the process syncs to the disk (fsync) while it lives; the syncs still
// happen.
class SyncRecorder {
public:
    SyncRecorder();
    ~SyncRecorder();
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    // The paths synced so far, in order.
    const std::vector<std::string>& Synced() const;
};

}  // namespace platform_test
