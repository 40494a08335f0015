#pragma once
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reading numbers and words out of text that people or servers wrote.
class TextParse {
public:
    // text without the white space at both ends.
    static std::string Trimmed(std::string_view text);

    // A decimal integer with white space around it allowed and an optional sign; nullopt when the
    // text is anything else or the number does not fit Integer.
    template <class Integer>
    static std::optional<Integer> ParseInteger(std::string_view text) {
        std::string digits = Trimmed(text);
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.erase(0, 1);
        Integer number{};
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, number);
        if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
        return number;
    }
};

}  // namespace engine
