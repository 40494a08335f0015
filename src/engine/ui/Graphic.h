#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class DrawContext;

// Something the canvas draws and touches can hit: images, text, particles.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplies color when drawn; a Button's colour transition sets it.
    Color tint = Color::White();

    // Draws with the context's inherited alpha; called for active, enabled graphics in hierarchy
    // order.
    virtual void Draw(DrawContext& context) = 0;
    // Whether a touch at this world point hits the graphic; by default its rectangle.
    virtual bool HitTest(Vector2 world) const;

protected:
    // color x tint x the context's inherited alpha.
    Color DrawColor(const DrawContext& context) const;
};

}  // namespace engine
