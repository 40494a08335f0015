#pragma once

namespace engine {

// SDL's own allocations, pixels above all. With the GNU C library a block of 2 MiB or more (an image, the
// canvas) is aligned to and advised onto transparent huge pages: its first touch then faults in
// one page per 2 MiB instead of one per 4 KiB, which is most of the cost of a fresh image.
// Elsewhere SDL keeps its default allocator.
class SdlMemory {
public:
    // Before any other SDL call; the blocks are freed by the C library's free as SDL's default ones.
    static void Install();
};

}  // namespace engine
