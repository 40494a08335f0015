#include "engine/loop/SdlMemory.h"

#include <SDL.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

constexpr size_t kHugePage = size_t{2} << 20;

void* Allocate(size_t size) {
    if (size < kHugePage) return std::malloc(size);
    void* block = nullptr;
    if (posix_memalign(&block, kHugePage, size) != 0) return nullptr;
    madvise(block, size & ~(kHugePage - 1), MADV_HUGEPAGE);
    return block;
}

void* AllocateZeroed(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    if (count * size < kHugePage) return std::calloc(count, size);
    void* block = Allocate(count * size);
    if (block != nullptr) std::memset(block, 0, count * size);
    return block;
}

void* Reallocate(void* block, size_t size) { return std::realloc(block, size); }

void Free(void* block) { std::free(block); }

}  // namespace

void SdlMemory::Install() {
    // The default threshold, fixed: the C library would otherwise raise it past an image's size at
    // the first image freed and carve later ones from the heap, which keeps their pages.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    SDL_SetMemoryFunctions(Allocate, AllocateZeroed, Reallocate, Free);
}
#else
void SdlMemory::Install() {}
#endif

}  // namespace engine
