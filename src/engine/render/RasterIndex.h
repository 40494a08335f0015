#pragma once
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The list of SVG sprites shipped already rasterised, which the build writes beside the rasters:
// for each sprite path, the fingerprint of the SVG they were made from and one PNG per pixel size,
// with the fingerprint of its bytes, so that a stale or damaged file is never drawn.
class RasterIndex {
public:
    struct Size {
        int width = 0;
        int height = 0;
        auto operator<=>(const Size&) const = default;
    };
    struct Entry {
        std::string source;                   // fingerprint of the SVG's bytes
        std::map<Size, std::string> rasters;  // fingerprint of each PNG's bytes
        bool operator==(const Entry&) const = default;
    };

    // The folder under the assets root that holds the index and the rasters.
    static constexpr const char* kFolder = "rasters";
    static constexpr const char* kFileName = "index.json";
    static constexpr int kMaxSide = 8192;

    // FNV-1a (64 bits) of the bytes, as 16 lower-case hex digits.
    static std::string Fingerprint(std::string_view bytes);
    // "WxH" with each side 1..kMaxSide in plain decimal digits; nullopt otherwise.
    static std::optional<Size> ParseSize(std::string_view text);
    static std::string SizeName(Size size);
    // A raster's file name in its sprite's folder "<kFolder>/<sprite path>": "<W>x<H>.png".
    static std::string FileName(Size size);

    // An index as ToJson writes it; nullopt when the text is not exactly that shape.
    static std::optional<RasterIndex> Parse(std::string_view text);
    std::string ToJson() const;

    bool operator==(const RasterIndex&) const = default;

    std::map<std::string, Entry> entries;  // by sprite path, as Resources takes it
};

}  // namespace engine
