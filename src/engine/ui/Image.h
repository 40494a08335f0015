#pragma once
#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite, or a flat colour rectangle without one, filling the object's rectangle. A sprite with
// a nine-slice border keeps its corners at their size and stretches its edges and centre.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    // Horizontal fill from the left, 0..1: crops the picture, it does not squeeze it.
    float fillAmount = 1.0f;
    // Fits the sprite's native aspect inside the rectangle.
    bool preserveAspect = false;
    // Scales a sliced sprite's border: one native unit is this many canvas units.
    float pixelsPerUnitMultiplier = 1.0f;

    void Draw(DrawContext& context) override;

private:
    // The picture cut into columns and rows: edges in local units, left to right and bottom to
    // top, with their texture coordinates (uv (0,0) is the texture's top-left, so the bottom
    // edge has v = 1). A plain picture has one column and one row, a sliced one three of each.
    struct Slices {
        std::vector<float> xs, us;
        std::vector<float> ys, vs;
    };

    // The rectangle the picture covers: the object's, or the sprite's aspect fitted inside it.
    Rect PictureRect() const;
    Slices NineSlices(const Rect& rect) const;
};

}  // namespace engine
