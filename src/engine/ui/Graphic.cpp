/*
 * Supplies the rectangle hit test and the tinted draw colour, whose alpha alone the context's
 * inherited alpha scales.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DrawContext.h"

namespace engine {

bool Graphic::HitTest(Vector2 world) const { return transform->ContainsWorldPoint(world); }

Color Graphic::DrawColor(const DrawContext& context) const {
    const Color c = color * tint;
    return c.WithAlpha(c.a * context.alpha);
}

}  // namespace engine
