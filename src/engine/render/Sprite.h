#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/RasterIndex.h"

namespace engine {

// An image resource: an SVG (rasterised at the size it is drawn) or a PNG.
class Sprite {
public:
    // Reads the file; null (and a logged error) when it is missing or unreadable, is not a PNG,
    // or is an SVG without a size (width and height, or a viewBox).
    static std::shared_ptr<Sprite> Load(const std::string& filePath);

    const std::string& Path() const { return path_; }
    const std::string& Bytes() const { return bytes_; }
    bool IsVector() const { return vector_; }
    // Size in the file's own units (SVG width/height or viewBox, PNG pixels).
    Vector2 NativeSize() const { return nativeSize_; }

    // Takes the shipped rasters of this SVG (files "<folder>/<W>x<H>.png") when the entry was made
    // from these very bytes; a stale entry is a warning and none are taken.
    void UseRasters(const std::string& folder, const RasterIndex::Entry& entry);
    // The PNG bytes of the shipped raster of IMG_LoadSizedSVG_RW(width, height), the renderer's
    // call, which keeps the drawing's aspect inside that box. Nullopt when none is shipped for
    // that size, or when its file is missing or not the one listed (a warning, once: the size is
    // dropped and the SVG is rasterised instead).
    std::optional<std::string> Raster(int width, int height) const;

    // Nine-slice insets in native units: left, bottom, right, top. Zero everywhere = no slicing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

private:
    std::string path_;
    std::string bytes_;
    bool vector_ = false;
    Vector2 nativeSize_;
    std::string rasterFolder_;
    // Fingerprint of each shipped raster's PNG; mutable since a raster found unusable is dropped.
    mutable std::map<RasterIndex::Size, std::string> rasters_;
};

}  // namespace engine
