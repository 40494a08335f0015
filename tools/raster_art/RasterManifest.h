#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RasterIndex.h"

// The SVG sprites to ship rasterised: a JSON object from a sprite's path, as the game loads it
// ("<path>.svg" under the assets folder), to the pixel sizes "WxH" it is drawn at.
class RasterManifest {
public:
    struct Entry {
        std::string path;
        std::vector<engine::RasterIndex::Size> sizes;
    };

    // The manifest, or nullopt with the first fault in error. A path is one or more '/'-separated
    // names of lower-case letters, digits and '_'; each entry has at least one size, none twice.
    static std::optional<RasterManifest> Parse(std::string_view text, std::string& error);

    std::vector<Entry> entries;
};
