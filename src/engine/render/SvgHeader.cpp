/*
 * Finds a drawing's size by scanning the text of the first svg tag, without parsing the XML. The
 * width and height attributes are tried first, and the viewBox is the fallback when either is
 * absent or not a usable length. A zero vector is the answer when both ways fail.
 */
#include "engine/render/SvgHeader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

namespace engine {
namespace {

// The value of attribute name inside one tag's text, or nullopt.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The name must follow whitespace, or "width" would also match the end of "stroke-width".
        if (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) continue;
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may occur
        // inside.
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in user units: a plain number or one with "px"; other units are not lengths we can use.
std::optional<float> UserLength(std::string_view text) {
    // strtof needs a terminated string, which a view into the tag is not.
    const std::string value(text);
    char* end = nullptr;
    const float number = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || number <= 0.0f) return std::nullopt;
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back())) != 0) unit.remove_suffix(1);
    // A width of "100%" parses as 100 but leaves "%", so it is refused and the viewBox decides.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return number;
}

}  // namespace

Vector2 SvgHeader::Size(const std::string& bytes) {
    const size_t open = bytes.find("<svg");
    if (open == std::string::npos) return {};
    const size_t close = bytes.find('>', open);
    const std::string_view tag =
        std::string_view(bytes).substr(open, close == std::string::npos ? std::string::npos : close - open);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    const auto w = width ? UserLength(*width) : std::nullopt;
    const auto h = height ? UserLength(*height) : std::nullopt;
    if (w && h) return {*w, *h};
    if (const auto viewBox = Attribute(tag, "viewBox")) {
        std::string numbers(*viewBox);
        // Commas and spaces both separate viewBox numbers: "0,0,24,16" becomes "0 0 24 16" and
        // gives 24 by 16.
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        std::istringstream in(numbers);
        float minX = 0, minY = 0, vw = 0, vh = 0;
        if (in >> minX >> minY >> vw >> vh && vw > 0 && vh > 0) return {vw, vh};
    }
    return {};
}

}  // namespace engine
