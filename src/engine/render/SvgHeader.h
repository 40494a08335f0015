#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

// What the root <svg> element of a file says about the drawing.
class SvgHeader {
public:
    // Width and height from its width and height, else its viewBox; zero when it gives neither
    // (or the text is not an SVG).
    static Vector2 Size(const std::string& bytes);
};

}  // namespace engine
