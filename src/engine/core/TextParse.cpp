/*
 * Trims by narrowing a view from both ends and copies only what is left.
 */
#include "engine/core/TextParse.h"

#include <cctype>

namespace engine {

std::string TextParse::Trimmed(std::string_view text) {
    // isspace is undefined for negative values, which a plain char may hold.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace engine
