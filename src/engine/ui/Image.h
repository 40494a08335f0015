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
    // A piece of the picture: a local rectangle and its texture coordinates (uv (0,0) is the
    // texture's top-left, so uvMin belongs to the piece's top-left corner).
    struct Piece {
        Rect local;
        Vector2 uvMin;
        Vector2 uvMax;
    };

    // The rectangle the picture covers: the object's, or the sprite's aspect fitted inside it.
    Rect PictureRect() const;
    std::vector<Piece> SlicedPieces(const Rect& rect) const;
};

}  // namespace engine
