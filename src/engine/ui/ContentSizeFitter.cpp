/*
 * Starts from the current size and overwrites only the axes set to PreferredSize with what
 * LayoutGroup::PreferredSizeOf measures, so an unconstrained axis keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit() {
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    const Vector2 preferred = LayoutGroup::PreferredSizeOf(*gameObject);
    Vector2 size = transform->GetSize();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    transform->SetSize(size);
}

}  // namespace engine
