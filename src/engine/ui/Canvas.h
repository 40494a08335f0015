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
    static constexpr float kWorldUnitsPerCanvasUnit = 10.0f / 1920.0f;

    int sortingOrder = 0;

    // The rectangle's size on a screen of this many pixels (no width without a height).
    static Vector2 SizeOnScreen(int pixelWidth, int pixelHeight);
    // The rectangle's size at the current Screen size.
    static Vector2 CurrentSize();
    // Sizes the rectangle to a screen of this many pixels.
    void FitToScreen(int pixelWidth, int pixelHeight);
    // Every canvas of the loaded scenes, to the current Screen size.
    static void FitAll();
    // Canvas units per screen pixel at the current screen size.
    static float CanvasUnitsPerPixel();
    // The outermost canvases of the loaded scenes (persistent scene first), stably sorted by
    // sortingOrder: the order they draw in, the last one on top.
    static std::vector<Canvas*> InDrawOrder();

    void Awake() override;
};

}  // namespace engine
