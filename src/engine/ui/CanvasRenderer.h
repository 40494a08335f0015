#pragma once

namespace engine {

class Renderer;

// Draws every canvas of the loaded scenes in hierarchy order.
class CanvasRenderer {
public:
    // False when the frame looked exactly like the previous one, so nothing was drawn.
    static bool Render(Renderer& renderer);
};

}  // namespace engine
