#include "engine/core/FloatText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

std::string FloatText::Shortest(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0.0f ? "-inf" : "inf");
    // The fewest significant digits that read back as the same float, in scientific form...
    char scientific[32];
    int digits = 1;
    for (; digits < std::numeric_limits<float>::max_digits10; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(scientific, nullptr) == value) break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    // ...or in fixed form with those digits, whichever is shorter, fixed on a tie (as std::to_chars).
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    char fixed[64];
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(value));
    return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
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
