#pragma once

namespace engine {

class RectTransform;

// Sizes canvases to the screen and applies layout groups, parents before children.
class LayoutSystem {
public:
    static void Run();
    // Applies the layout groups at and under this rectangle now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
