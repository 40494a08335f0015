/*
 * Keeps a column's height in step with its visible buttons: the share measured at construction is
 * multiplied by the active children after each switch.
 */
#include "game/screens/SettingsButtonColumn.h"

SettingsButtonColumn::SettingsButtonColumn(engine::RectTransform* column) : column_(column) {
    if (column != nullptr && column->gameObject->ChildCount() > 0) {
        // A 300-high column with four children gives 75 each; with three active it becomes 225.
        buttonShare_ = column->sizeDelta.y / static_cast<float>(column->gameObject->ChildCount());
    }
}

void SettingsButtonColumn::EnableButton(engine::GameObject* button, bool show) {
    if (button != nullptr) button->SetActive(show);
    engine::RectTransform* column = column_.Get();
    if (column == nullptr) return;
    int shown = 0;
    for (const auto& child : column->gameObject->Children()) {
        if (child->ActiveSelf()) ++shown;
    }
    column->sizeDelta.y = buttonShare_ * static_cast<float>(shown);
}
