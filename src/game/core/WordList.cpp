#include "game/core/WordList.h"

#include <optional>
#include <utility>

#include "game/core/WordLayers.h"

namespace {

// Unicode White_Space: the ASCII controls tab to carriage return, the space separators, the line
// and paragraph separators and next-line.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Length and code point of the UTF-8 sequence at the start of text; nullopt when its first bytes
// are none: a stray continuation byte, a cut sequence, an overlong form, a surrogate or a value
// past U+10FFFF.
std::optional<std::pair<size_t, char32_t>> DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return std::pair<size_t, char32_t>{1, lead};
    size_t length = 0;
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
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
    return std::pair<size_t, char32_t>{length, codePoint};
}

// Where the text stops being UTF-8, as "line L, byte B" (both from 1); nullopt when it is UTF-8
// throughout.
std::optional<std::string> FirstNonUtf8(std::string_view text) {
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t at = 0; at < text.size();) {
        const auto sequence = DecodeUtf8(text.substr(at));
        if (!sequence) return "line " + std::to_string(line) + ", byte " + std::to_string(at - lineStart + 1);
        if (text[at] == '\n') {
            ++line;
            lineStart = at + 1;
        }
        at += sequence->first;
    }
    return std::nullopt;
}

// The line without its white space; line is UTF-8.
std::string WithoutWhiteSpace(std::string_view line) {
    std::string kept;
    while (!line.empty()) {
        const auto [length, codePoint] = *DecodeUtf8(line);
        if (!IsWhiteSpace(codePoint)) kept.append(line.substr(0, length));
        line.remove_prefix(length);
    }
    return kept;
}

}  // namespace

WordList WordList::Read(std::string_view text, const std::function<bool(const std::string& letter)>& hasPicture) {
    WordList list;
    if (const std::optional<std::string> at = FirstNonUtf8(text)) {
        list.fault = "bytes that are not UTF-8 at " + *at;
        return list;
    }
    // Lines end at line feeds only: the name keeps a carriage return, the words lose theirs with
    // the rest of their white space.
    size_t end = text.find('\n');
    list.levelName = std::string(text.substr(0, end));
    while (end != std::string_view::npos) {
        text.remove_prefix(end + 1);
        end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A line of white space only is a word with no letters: it has no tiles and is never found.
        if (!line.empty()) list.words.push_back(WithoutWhiteSpace(line));
    }
    for (const std::string& word : list.words) {
        for (const std::string& letter : WordLayers::Letters(word)) {
            if (hasPicture(letter)) continue;
            list.fault = "the letter '" + letter + "' of '" + word + "' has no letter picture";
            list.words.clear();
            return list;
        }
    }
    return list;
}
