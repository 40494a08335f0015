#include "game/core/WordList.h"

#include <algorithm>
#include <optional>

#include "engine/core/Utf8.h"
#include "game/core/WordLayers.h"

namespace {

// Unicode White_Space: the ASCII controls tab to carriage return, the space separators, the line
// and paragraph separators and next-line.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Where the text stops being UTF-8, as "line L, byte B" (both from 1); nullopt when it is UTF-8
// throughout.
std::optional<std::string> FirstNonUtf8(std::string_view text) {
    const std::optional<size_t> at = engine::Utf8::FirstInvalid(text);
    if (!at) return std::nullopt;
    const std::string_view before = text.substr(0, *at);
    const size_t lastFeed = before.rfind('\n');
    const size_t lineStart = lastFeed == std::string_view::npos ? 0 : lastFeed + 1;
    const auto line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    return "line " + std::to_string(line) + ", byte " + std::to_string(*at - lineStart + 1);
}

// The line without its white space; line is UTF-8.
std::string WithoutWhiteSpace(std::string_view line) {
    std::string kept;
    while (!line.empty()) {
        const auto [length, codePoint] = *engine::Utf8::Decode(line);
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
