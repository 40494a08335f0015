/*
 * Installs the engine's SDL allocator and checks, through SDL's own calls, that blocks start
 * zeroed, keep their bytes when resized and are refused when their size overflows. A canvas-sized
 * surface then goes the same way.
 */
#include "engine/loop/SdlMemory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool AllEqual(const unsigned char* bytes, size_t count, unsigned char value) {
    return std::all_of(bytes, bytes + count, [value](unsigned char byte) { return byte == value; });
}

TEST(SdlMemoryTest, LargeAndSmallBlocksAreZeroedAndKeepTheirBytesThroughReallocs) {
    engine::SdlMemory::Install();
    // 100 bytes, 2 MiB, and 5 MiB plus 123 for a size that is no round number.
    for (const size_t size : {size_t{100}, size_t{2} << 20, (size_t{5} << 20) + 123}) {
        auto* block = static_cast<unsigned char*>(SDL_calloc(size, 1));
        ASSERT_NE(block, nullptr) << size;
        EXPECT_TRUE(AllEqual(block, size, 0)) << size;
        std::fill(block, block + size, static_cast<unsigned char>(0x5a));
        // A realloc may move the block, so the pointer is replaced; only the first size bytes are
        // defined after growing.
        block = static_cast<unsigned char*>(SDL_realloc(block, size * 2));
        ASSERT_NE(block, nullptr) << size;
        EXPECT_TRUE(AllEqual(block, size, 0x5a)) << size;
        block = static_cast<unsigned char*>(SDL_realloc(block, size / 2));
        ASSERT_NE(block, nullptr) << size;
        EXPECT_TRUE(AllEqual(block, size / 2, 0x5a)) << size;
        SDL_free(block);
    }
    // The product does not fit in size_t, so a wrapped, far too small block must not come back.
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);
}

TEST(SdlMemoryTest, AnImageAsLargeAsTheCanvasStartsClearAndHoldsItsPixels) {
    engine::SdlMemory::Install();
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(image, nullptr);
    auto* pixels = static_cast<unsigned char*>(image->pixels);
    const size_t bytes = static_cast<size_t>(image->pitch) * static_cast<size_t>(image->h);
    EXPECT_TRUE(AllEqual(pixels, bytes, 0));
    ASSERT_EQ(SDL_FillRect(image, nullptr, 0xff336699u), 0);
    // Index of the last pixel: 1080 * 1920 - 1 = 2073599.
    EXPECT_EQ(static_cast<Uint32*>(image->pixels)[bytes / 4 - 1], 0xff336699u);
    SDL_FreeSurface(image);
}

}  // namespace
