#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out in rows of columns cells, left to right and top to bottom, inside its
// rectangle less the padding. Every child takes a cell's size: an equal share of the inner width
// (less the spacing between the columns) and cellHeight; the rows are spacing apart too.
class GridLayoutGroup final : public LayoutGroup {
public:
    int columns = 1;
    float cellHeight = 100.0f;

    GridLayoutGroup() : LayoutGroup(Axis::Vertical) {}

    void Arrange() override;
    // The current width; the padding and the rows' height.
    Vector2 GetPreferredSize() const override;
};

}  // namespace engine
