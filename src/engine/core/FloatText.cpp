#include "engine/core/FloatText.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

std::string FloatText::Shortest(float value) {
    char text[32];
    // The fewest significant digits that read back as the same float; %g, like std::to_chars,
    // writes a whole number without its point.
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

std::string FloatText::Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

std::optional<double> FloatText::Parse(std::string_view text) {
    const std::string whole(text);
    if (whole.empty() || std::isspace(static_cast<unsigned char>(whole.front())) != 0) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(whole.c_str(), &end);
    if (end != whole.c_str() + whole.size() || errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace engine
