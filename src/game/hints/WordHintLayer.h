#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hints/WordHintContainer.h"

// The hint rows of one board layer.
class WordHintLayer {
public:
    // The row objects of this layer, top to bottom in build order.
    std::vector<engine::Ref<engine::GameObject>> rowObjs;
    // One container per word of the layer, in the layer's word order.
    std::vector<engine::Ref<WordHintContainer>> wordHintContainersInGame;

    // Activates or deactivates every row of the layer.
    void VisibleRow(bool visible) const;
};
