/*
 * Converts a surface to 32-bit RGBA and streams it through libpng into a file. The surface copy,
 * the file and the row table are held by objects that release them on each return, while the
 * libpng structs are destroyed by hand on the paths that leave after creating them.
 */
#include "raster_art/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool PngWriter::Write(SDL_Surface* image, const std::string& path) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        SDL_SetError("cannot open %s for writing", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        // Covers both failures: png may be null here, which libpng's destroy call accepts.
        png_destroy_write_struct(&png, nullptr);
        SDL_SetError("libpng cannot start a PNG");
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
    // Rows are found by pitch, not width times four, since SDL may pad a row.
    for (int y = 0; y < rgba->h; ++y) rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
    // libpng reports errors by jumping back here. The row table is built before this point, so the
    // jump skips no constructor or destructor.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        SDL_SetError("libpng cannot write %s", path.c_str());
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Pushes out stdio's buffer while a failure can still be reported; FileCloser drops the result
    // of fclose.
    if (std::fflush(file.get()) != 0) {
        SDL_SetError("cannot write %s", path.c_str());
        return false;
    }
    return true;
}
