/*
 * Parses the manifest text and checks it in one pass, giving up at the first fault, so a manifest
 * that Parse returns has passed every check. The ordered JSON type keeps the entries in the order
 * of the text.
 */
#include "raster_art/RasterManifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

bool IsSpritePath(const std::string& path) {
    // No leading, trailing or double '/' means no empty name: "ui/star_2" passes, "ui//star"
    // fails. Since '.' is not allowed either, a path cannot climb out of its folder with "..".
    if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos) return false;
    return std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
    });
}

}  // namespace

std::optional<RasterManifest> RasterManifest::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the test below catches syntax errors as well.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "the manifest is not a JSON object";
        return std::nullopt;
    }
    RasterManifest manifest;
    for (const auto& item : json.items()) {
        const std::string& path = item.key();
        const auto& sizes = item.value();
        // Sets error and yields nullopt, so that each check can report and return in one
        // statement.
        const auto fault = [&](const std::string& what) {
            error = "'" + path + "': " + what;
            return std::nullopt;
        };
        if (!IsSpritePath(path)) return fault("not a sprite path (lower-case names, digits and '_' between '/')");
        if (!sizes.is_array() || sizes.empty()) return fault("its sizes are not a non-empty array");
        Entry entry{path, {}};
        for (const auto& size : sizes) {
            const auto parsed = size.is_string() ? engine::RasterIndex::ParseSize(size.get<std::string>()) : std::nullopt;
            if (!parsed) return fault(size.dump() + " is not a size \"WxH\" of 1 to 8192 pixels each way");
            if (std::find(entry.sizes.begin(), entry.sizes.end(), *parsed) != entry.sizes.end()) {
                return fault(size.dump() + " is listed twice");
            }
            entry.sizes.push_back(*parsed);
        }
        manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}
