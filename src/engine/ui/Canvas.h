#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// The root of a UI tree. Its rectangle covers the screen: 1920 canvas units high (the reference
// height), as wide as the screen's aspect gives, scaled to world units so that the screen is ten
// world units high. Canvases draw in sortingOrder, then in scene order.
class Canvas final : public Component {
public:
    static constexpr Vector2 kReferenceSize{1080.0f, 1920.0f};
    static constexpr float kWorldUnitsPerCanvasUnit = 10.0f / kReferenceSize.y;

    int sortingOrder = 0;

    // The rectangle's size at the current Screen size (no width without a height).
    static Vector2 CurrentSize();
    // Sizes the rectangle to the current Screen size; a canvas inside another one is left alone.
    void FitToScreen();
    // The outermost canvases of the loaded scenes, to the current Screen size.
    static void FitAll();
    // Canvas units per screen pixel at the current screen size.
    static float CanvasUnitsPerPixel();
    // The outermost canvases of the loaded scenes (persistent scene first), stably sorted by
    // sortingOrder: the order they draw in, the last one on top.
    static std::vector<Canvas*> InDrawOrder();

    void Awake() override;
};

}  // namespace engine
