#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

}  // namespace engine
