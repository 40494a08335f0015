#pragma once
#include "engine/core/Component.h"

namespace engine {

// Resizes its own rectangle to the preferred size of what it holds (the layout group on its
// object), per axis. The layout system fits sizes children first, before groups arrange.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
