#pragma once
#include "engine/core/Affine.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Renderer;

// What a Graphic needs to draw itself: the target, the world-to-pixel mapping of the main camera
// and the alpha inherited from the canvas groups above it.
class DrawContext {
public:
    DrawContext(Renderer& renderer, float pixelsPerWorldUnit, Vector2 pixelCenter)
        : renderer_(renderer), pixelsPerWorldUnit_(pixelsPerWorldUnit), pixelCenter_(pixelCenter) {}

    Renderer& GetRenderer() const { return renderer_; }
    float PixelsPerWorldUnit() const { return pixelsPerWorldUnit_; }
    // World units to output pixels (origin top-left, y down).
    Vector2 WorldToPixel(Vector2 world) const {
        return {pixelCenter_.x + world.x * pixelsPerWorldUnit_, pixelCenter_.y - world.y * pixelsPerWorldUnit_};
    }
    // A rectangle of a local space in pixels: corners bottom-left, top-left, top-right,
    // bottom-right, as Renderer::DrawQuad takes them.
    void RectToPixels(const Affine& localToWorld, const Rect& local, Vector2 corners[4]) const {
        corners[0] = WorldToPixel(localToWorld.Apply({local.x, local.y}));
        corners[1] = WorldToPixel(localToWorld.Apply({local.x, local.y + local.height}));
        corners[2] = WorldToPixel(localToWorld.Apply({local.x + local.width, local.y + local.height}));
        corners[3] = WorldToPixel(localToWorld.Apply({local.x + local.width, local.y}));
    }
    float alpha = 1.0f;

private:
    Renderer& renderer_;
    float pixelsPerWorldUnit_;
    Vector2 pixelCenter_;
};

}  // namespace engine
