#pragma once
#include <memory>
#include <string>

#include "engine/core/Vector2.h"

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

    // Nine-slice insets in native units: left, bottom, right, top. Zero everywhere = no slicing.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }

private:
    std::string path_;
    std::string bytes_;
    bool vector_ = false;
    Vector2 nativeSize_;
};

}  // namespace engine
