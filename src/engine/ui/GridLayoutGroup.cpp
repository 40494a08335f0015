/*
 * Turns each child's index into a column and a row and places it from the group's own rectangle,
 * so the group's width must be final before Arrange runs. The preferred height uses the same row
 * arithmetic; childAlignment and the child control flags play no part here.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void GridLayoutGroup::Arrange() {
    const int perRow = std::max(columns, 1);
    const Rect rect = transform->GetRect();
    const float inner = rect.width - padding.left - padding.right;
    // Width 320 without padding, spacing 10 and 3 columns give (320 - 20) / 3 = 100 per cell.
    const Vector2 cell{(inner - spacing * static_cast<float>(perRow - 1)) / static_cast<float>(perRow), cellHeight};
    const std::vector<GameObject*> children = ArrangedChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        const auto row = static_cast<float>(static_cast<int>(i) / perRow);
        RectTransform& child = *children[i]->transform;
        child.SetSize(cell);
        const Vector2 min{rect.x + padding.left + column * (cell.x + spacing),
                          rect.y + rect.height - padding.top - row * (cell.y + spacing) - cell.y};
        child.SetLocalPosition(min + cell.Scale(child.pivot));
    }
}

Vector2 GridLayoutGroup::GetPreferredSize() const {
    const int perRow = std::max(columns, 1);
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(ArrangedChildren().size()) + perRow - 1) / perRow;
    const float height = rows > 0 ? static_cast<float>(rows) * cellHeight + static_cast<float>(rows - 1) * spacing : 0.0f;
    return {transform->GetSize().x, padding.top + padding.bottom + height};
}

}  // namespace engine
