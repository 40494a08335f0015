#include "unit/platform/SyncRecorder.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace {

std::vector<std::string>* recording = nullptr;

}  // namespace

// Stands in for the C library's fsync in this test program: notes the path of fd, then syncs.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (recording != nullptr) {
        char path[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = readlink(link.c_str(), path, sizeof path);
        recording->push_back(length > 0 ? std::string(path, static_cast<size_t>(length)) : link);
    }
    return real(fd);
}

namespace platform_test {

SyncRecorder::SyncRecorder() { recording = new std::vector<std::string>(); }

SyncRecorder::~SyncRecorder() {
    delete recording;
    recording = nullptr;
}

const std::vector<std::string>& SyncRecorder::Synced() const { return *recording; }

}  // namespace platform_test
