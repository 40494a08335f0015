#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, disables or makes touch-transparent a whole subtree. Each value combines with the
// groups above unless ignoreParentGroups is set; disabled groups have no effect.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // This group's alpha combined with the alpha inherited from above it.
    float CombineAlpha(float parentAlpha) const { return ignoreParentGroups ? alpha : parentAlpha * alpha; }

    // The effective values for an object, from the groups on it and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool IsInteractable(const GameObject& object);
    static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine
