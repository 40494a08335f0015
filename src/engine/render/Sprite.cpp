/*
 * Reads an SVG or PNG whole into memory and takes its size from the header alone, decoding no
 * pixels. Load builds the sprite; UseRasters may then attach a list of ready-made PNGs, but only
 * to an SVG whose bytes match the fingerprint they were made from. Raster later looks one up by
 * exact pixel size and checks the file again as it reads it. A raster that fails any check costs
 * only a warning and a nullopt, while a source that Load cannot use gives an error and null.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/SvgHeader.h"

namespace engine {
namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Only text is lowered, so suffix must be given in lower case: "A.SVG" matches ".svg", but no text
// matches ".SVG".
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The caller guarantees four bytes from at. Going through unsigned char stops a byte of 0x80 or
// more from sign-extending over the higher bits; 00 00 01 00 gives 256.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Width and height from the IHDR chunk that follows the PNG signature, or nullopt.
std::optional<Vector2> PngSize(const std::string& bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes cover the signature (8), chunk length (4), type (4), width (4) and height (4), so
    // the reads at 16 and 20 stay in bounds.
    if (bytes.size() < 24 || bytes.compare(0, kSignature.size(), kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    return Vector2(static_cast<float>(BigEndian32(bytes, 16)), static_cast<float>(BigEndian32(bytes, 20)));
}

}  // namespace

void Sprite::UseRasters(const std::string& folder, const RasterIndex::Entry& entry) {
    if (!vector_) return;
    if (entry.source != RasterIndex::Fingerprint(bytes_)) {
        Log::Warning("Shipped rasters of " + path_ + " were made from another SVG; it is rasterised instead");
        return;
    }
    rasterFolder_ = folder;
    rasters_ = entry.rasters;
}

std::optional<std::string> Sprite::Raster(int width, int height) const {
    const auto found = rasters_.find({width, height});
    if (found == rasters_.end()) return std::nullopt;
    const std::string file = rasterFolder_ + '/' + RasterIndex::FileName(found->first);
    auto bytes = ReadFile(file);
    const char* fault = nullptr;
    if (!bytes) {
        fault = "is missing";
    } else if (RasterIndex::Fingerprint(*bytes) != found->second) {
        fault = "is not the one listed";
    } else if (!PngSize(*bytes)) {
        fault = "is not a PNG";
    }
    if (fault == nullptr) return bytes;
    Log::Warning("Shipped raster " + file + " " + fault + "; " + path_ + " is rasterised instead");
    // Forgetting the entry means a later request for this size skips the disk and does not repeat
    // the warning.
    rasters_.erase(found);
    return std::nullopt;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& filePath) {
    auto bytes = ReadFile(filePath);
    if (!bytes) {
        Log::Error("Sprite not found: " + filePath);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path_ = filePath;
    if (EndsWithNoCase(filePath, ".svg")) {
        sprite->vector_ = true;
        sprite->nativeSize_ = SvgHeader::Size(*bytes);
        if (sprite->nativeSize_.x <= 0 || sprite->nativeSize_.y <= 0) {
            Log::Error("SVG sprite without a size (width and height or viewBox): " + filePath);
            return nullptr;
        }
    } else {
        const auto size = PngSize(*bytes);
        if (!size) {
            Log::Error("Sprite is neither SVG nor PNG: " + filePath);
            return nullptr;
        }
        sprite->nativeSize_ = *size;
    }
    // Moved last, because both size readers above still need the bytes.
    sprite->bytes_ = std::move(*bytes);
    return sprite;
}

}  // namespace engine
