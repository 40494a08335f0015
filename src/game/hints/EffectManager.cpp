/*
 * Lends out the board's effect objects and takes them back by deactivating them. The three public
 * getters differ only in the pool, container and template they pass to Register, which looks for
 * an inactive object before it copies the template. Register only activates a reused object, so it
 * comes back in the state its last use left.
 */
#include "game/hints/EffectManager.h"

#include "engine/core/RectTransform.h"
#include "game/framework/TemplateRegistry.h"

ArrowDirectionObj* EffectManager::RegisterArrowDirection() {
    return Register(arrowDirectionObjs, arrowDirectionContainer, "Arrow_Direction_Container",
                    TemplateRegistry::Instance()->arrowDirectionObjTemplate);
}

GoldMoveEffect* EffectManager::RegisterGoldMove() {
    return Register(goldMoveEffects, goldMoveEffectContainer, "Gold_Move_Effect_Container",
                    TemplateRegistry::Instance()->goldMoveEffectTemplate);
}

CurveMove* EffectManager::RegisterTrail() {
    return Register(trails, trailContainer, "Trail_Effect_Container", TemplateRegistry::Instance()->trailTemplate);
}

void EffectManager::HideAllArrowDirection() { HideAll(arrowDirectionObjs); }

void EffectManager::HideAllTrail() { HideAll(trails); }

template <class T>
T* EffectManager::Register(std::vector<engine::Ref<T>>& pool, engine::Ref<engine::GameObject>& container,
                           const std::string& containerName, const engine::Prefab& objectTemplate) {
    if (!container) {
        container = engine::GameObject::Create(containerName, gameObject);
        container->transform->localScale = {1.0f, 1.0f};
    }
    // With entries 0 and 1 active and 2 inactive, the caller gets entry 2 and the pool does not
    // grow.
    for (const auto& pooled : pool) {
        if (pooled && !pooled->gameObject->ActiveInHierarchy()) {
            pooled->gameObject->SetActive(true);
            return pooled.Get();
        }
    }
    T* made = engine::Instantiate<T>(objectTemplate, container.Get(), true);
    // A failed copy never enters the pool.
    if (made == nullptr) return nullptr;
    made->gameObject->SetActive(true);
    pool.push_back(made);
    return made;
}

template <class T>
void EffectManager::HideAll(const std::vector<engine::Ref<T>>& pool) {
    // The entries stay in the pool, so a later Register call can hand them out again.
    for (const auto& pooled : pool) {
        if (pooled) pooled->gameObject->SetActive(false);
    }
}
