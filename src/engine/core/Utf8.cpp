/*
 * Decodes one sequence at a time and validates a whole text by stepping from sequence to sequence.
 */
#include "engine/core/Utf8.h"

namespace engine {

std::optional<Utf8::Sequence> Utf8::Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Sequence{1, lead};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The lower bound rejects overlong forms: C0 80 has a valid shape but gives 0, which is below
    // 0x80 and belongs in one byte.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
    return Sequence{length, codePoint};
}

std::optional<std::size_t> Utf8::FirstInvalid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Sequence> sequence = Decode(text.substr(at));
        if (!sequence) return at;
        // The length is at least 1, so the loop always advances.
        at += sequence->length;
    }
    return std::nullopt;
}

}  // namespace engine
