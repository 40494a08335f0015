#include "game/framework/UIComponent.h"

#include "engine/core/GameObject.h"

engine::CanvasGroup* UIComponent::CG() {
    if (!opacityGroup) {
        engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
        opacityGroup = group != nullptr ? group : gameObject->AddComponent<engine::CanvasGroup>();
    }
    return opacityGroup.Get();
}
