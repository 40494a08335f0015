#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Floating-point numbers to text and back, the same on every C++ library (some lack the
// floating-point std::to_chars and std::from_chars).
class FloatText {
public:
    // The shortest text that reads back as value: "196" for 196.0f, "1.99" for 1.99f.
    static std::string Shortest(float value);
    // value with digits decimals, correctly rounded: "0.50".
    static std::string Fixed(double value, int digits);
    // The number that the whole of text spells in decimal; nullopt for anything else.
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace engine
