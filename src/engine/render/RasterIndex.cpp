/*
 * Reads and writes the JSON index of shipped rasters and computes the fingerprints it holds. Parse
 * takes a text whole or not at all: one malformed entry rejects everything. Sizes are stored as
 * names such as "64x32", which SizeName writes and ParseSize reads back.
 */
#include "engine/render/RasterIndex.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSource = "source";
constexpr const char* kRasters = "rasters";

std::optional<int> ParseSide(std::string_view digits) {
    // Refusing a leading zero leaves one spelling per size, and four digits at most keep the
    // number far from overflowing.
    if (digits.empty() || digits.size() > 4 || digits.front() == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Stopping before the last character means something other than a digit followed, as in "12a".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (value < 1 || value > RasterIndex::kMaxSide) return std::nullopt;
    return value;
}

bool IsFingerprint(const Json& value) {
    // Must come first: get_ref throws when the value is not a string.
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string RasterIndex::Fingerprint(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        // Without the cast, bytes above 0x7F would be sign-extended where char is signed and give
        // another hash.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit backwards; leading zeros stay, so the length is always 16, as
    // IsFingerprint demands.
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<size_t>(i)] = kDigits[hash & 0xF];
    return text;
}

std::optional<RasterIndex::Size> RasterIndex::ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

std::string RasterIndex::SizeName(Size size) { return std::to_string(size.width) + 'x' + std::to_string(size.height); }

std::string RasterIndex::FileName(Size size) { return SizeName(size) + ".png"; }

std::optional<RasterIndex> RasterIndex::Parse(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    RasterIndex index;
    for (const auto& [path, member] : json.items()) {
        // Exactly two members, both present, rules out any other. contains has to precede the
        // lookups, because [] on a const object needs an existing key.
        if (path.empty() || !member.is_object() || member.size() != 2 || !member.contains(kSource) ||
            !IsFingerprint(member[kSource]) || !member.contains(kRasters) || !member[kRasters].is_object()) {
            return std::nullopt;
        }
        Entry& entry = index.entries[path];
        entry.source = member[kSource].get<std::string>();
        for (const auto& [name, fingerprint] : member[kRasters].items()) {
            const auto size = ParseSize(name);
            if (!size || !IsFingerprint(fingerprint)) return std::nullopt;
            entry.rasters[*size] = fingerprint.get<std::string>();
        }
    }
    return index;
}

std::string RasterIndex::ToJson() const {
    // The members follow the order of the sorted maps, so equal indexes give equal text.
    Json json = Json::object();
    for (const auto& [path, entry] : entries) {
        Json rasters = Json::object();
        for (const auto& [size, fingerprint] : entry.rasters) rasters[SizeName(size)] = fingerprint;
        json[path] = {{kSource, entry.source}, {kRasters, std::move(rasters)}};
    }
    return json.dump(1) + '\n';
}

}  // namespace engine
