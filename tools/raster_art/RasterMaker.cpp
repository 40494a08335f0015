/*
 * Turns a manifest of SVG sprites into a folder of PNGs plus an index that fingerprints each
 * source and raster. Make walks the manifest, reads a drawing once, rasterises it at each listed
 * size and saves it through PngWriter. Failures below it travel as null, false or nullopt, and
 * Make turns them into one message and stops.
 */
#include "raster_art/RasterMaker.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/render/SvgHeader.h"
#include "raster_art/PngWriter.h"

namespace fs = std::filesystem;
using engine::RasterIndex;

namespace {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Flushing before the check brings out write errors that buffering would hide until the
    // destructor, which cannot report them.
    return static_cast<bool>(out << bytes) && static_cast<bool>(out.flush());
}

}  // namespace

SDL_Surface* RasterMaker::Rasterise(const std::string& svg, RasterIndex::Size size) {
    // SDL_image leaks the parsed drawing of an SVG without a size; the game never draws one.
    const engine::Vector2 native = engine::SvgHeader::Size(svg);
    if (native.x <= 0.0f || native.y <= 0.0f) {
        SDL_SetError("not an SVG with a size (width and height or viewBox)");
        return nullptr;
    }
    // The stream reads straight from svg's memory without copying it, so svg must stay alive until
    // the close below.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) return nullptr;
    SDL_Surface* image = IMG_LoadSizedSVG_RW(source, size.width, size.height);
    SDL_RWclose(source);
    return image;
}

bool RasterMaker::Make(const RasterManifest& manifest, const fs::path& assetsDir, const fs::path& outputDir,
                       std::string& error) {
    std::error_code ec;
    fs::remove_all(outputDir, ec);
    RasterIndex index;
    for (const RasterManifest::Entry& entry : manifest.entries) {
        const fs::path svgPath = assetsDir / (entry.path + ".svg");
        const auto svg = ReadFile(svgPath);
        if (!svg) {
            error = "cannot read " + svgPath.string();
            return false;
        }
        const fs::path folder = outputDir / entry.path;
        // The error code is not examined here: a folder that could not be made shows up as a
        // failed PNG write below.
        fs::create_directories(folder, ec);
        RasterIndex::Entry& listed = index.entries[entry.path];
        listed.source = RasterIndex::Fingerprint(*svg);
        for (const RasterIndex::Size size : entry.sizes) {
            const fs::path png = folder / RasterIndex::FileName(size);
            SDL_Surface* image = Rasterise(*svg, size);
            const bool saved = image != nullptr && PngWriter::Write(image, png.string());
            // Runs on failure too, as SDL_FreeSurface ignores null.
            SDL_FreeSurface(image);
            // The PNG is read back so that its fingerprint covers the bytes on disk.
            const auto bytes = saved ? ReadFile(png) : std::nullopt;
            if (!bytes) {
                error = "cannot rasterise " + svgPath.string() + " at " + RasterIndex::SizeName(size) + " into " +
                        png.string() + " (" + SDL_GetError() + ")";
                return false;
            }
            listed.rasters[size] = RasterIndex::Fingerprint(*bytes);
        }
    }
    // Written last, once the PNGs it lists are in place.
    if (!WriteFile(outputDir / RasterIndex::kFileName, index.ToJson())) {
        error = "cannot write " + (outputDir / RasterIndex::kFileName).string();
        return false;
    }
    return true;
}
