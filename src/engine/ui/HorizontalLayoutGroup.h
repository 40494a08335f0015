#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children out left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

}  // namespace engine
