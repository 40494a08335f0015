#pragma once

namespace engine {

// The output size in pixels: the window's drawable size, or the off-screen image's.
class Screen {
public:
    static inline int width = 1080;
    static inline int height = 1920;
};

}  // namespace engine
