#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

// A scene component with cached access to its rectangle and its opacity group.
class UIComponent : public engine::Component {
public:
    // Null until CG() is first asked for.
    engine::Ref<engine::CanvasGroup> opacityGroup;

    engine::RectTransform* RectT() const { return transform; }
    // The object's opacity group, added when it has none; cached.
    engine::CanvasGroup* CG();
};
