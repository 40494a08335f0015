#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The six direction arrows drawn on a tile while a word is traced, one per hexagon neighbour.
class ArrowDirectionObj : public engine::Component {
public:
    // Authored in this order: down, up, down-right, down-left, up-left, up-right.
    std::vector<engine::Ref<engine::GameObject>> arrows;

    void HideAllArrow();
    // Shows arrow position and leaves the others as they are; an index outside the set is ignored.
    void ShowArrow(int position);
};
