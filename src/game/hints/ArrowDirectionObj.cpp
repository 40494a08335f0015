/*
 * Switches arrow objects on or off by index; unassigned entries in the list are skipped.
 */
#include "game/hints/ArrowDirectionObj.h"

void ArrowDirectionObj::HideAllArrow() {
    for (const auto& arrow : arrows) {
        if (arrow) arrow->SetActive(false);
    }
}

void ArrowDirectionObj::ShowArrow(int position) {
    if (position < 0 || position >= static_cast<int>(arrows.size())) return;
    if (const auto& arrow = arrows[static_cast<size_t>(position)]) arrow->SetActive(true);
}
