#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/render/RasterIndex.h"
#include "raster_art/RasterManifest.h"

// Rasterises SVGs with the renderer's own call, IMG_LoadSizedSVG_RW with the size it asks for, so
// that a shipped raster holds the very pixels the renderer would make, and writes them as PNG.
class RasterMaker {
public:
    // IMG_LoadSizedSVG_RW(svg, size): the drawing fitted into size, keeping its aspect (the
    // caller frees it); null on failure.
    static SDL_Surface* Rasterise(const std::string& svg, engine::RasterIndex::Size size);

    // Empties outputDir, then writes every raster of the manifest, "<path>/<W>x<H>.png", from the
    // SVGs "<path>.svg" under assetsDir, and their index; false with the reason in error at the
    // first failure. The same inputs give the same files, byte for byte.
    static bool Make(const RasterManifest& manifest, const std::filesystem::path& assetsDir,
                     const std::filesystem::path& outputDir, std::string& error);
};
