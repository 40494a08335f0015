/*
 * Switches all rows of one layer together, passing over empty refs.
 */
#include "game/hints/WordHintLayer.h"

void WordHintLayer::VisibleRow(bool visible) const {
    for (const engine::Ref<engine::GameObject>& row : rowObjs) {
        if (row) row->SetActive(visible);
    }
}
