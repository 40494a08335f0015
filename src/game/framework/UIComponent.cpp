/*
 * Fetches or adds the opacity group when the cached reference is empty, otherwise reuses it.
 */
#include "game/framework/UIComponent.h"

#include "engine/core/GameObject.h"

engine::CanvasGroup* UIComponent::CG() {
    if (!opacityGroup) opacityGroup = gameObject->GetOrAddComponent<engine::CanvasGroup>();
    return opacityGroup.Get();
}
