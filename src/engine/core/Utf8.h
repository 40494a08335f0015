#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Strict UTF-8: a stray continuation byte, a cut sequence, an overlong form, a surrogate or a value
// past U+10FFFF starts no sequence.
class Utf8 {
public:
    struct Sequence {
        std::size_t length = 0;
        char32_t codePoint = 0;
    };

    // The sequence at the start of text (which is not empty); nullopt when its first bytes are none.
    static std::optional<Sequence> Decode(std::string_view text);
    // The offset of the first byte that starts no sequence; nullopt when the text is UTF-8 throughout.
    static std::optional<std::size_t> FirstInvalid(std::string_view text);
};

}  // namespace engine
