#pragma once

namespace engine {

class Renderer;

// Draws every canvas of the loaded scenes in hierarchy order.
class CanvasRenderer {
public:
    static void Render(Renderer& renderer);
};

}  // namespace engine
