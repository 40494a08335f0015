#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonComponent.h"
#include "game/hints/ArrowDirectionObj.h"
#include "game/hints/CurveMove.h"
#include "game/hints/GoldMoveEffect.h"

// Pools of the board's effect objects: flying coins, direction arrows and trails. A pooled object
// is in use while active; callers deactivate it when done and it is never destroyed.
class EffectManager : public SingletonComponent<EffectManager> {
public:
    // Every object ever made, active or not, in creation order.
    std::vector<engine::Ref<GoldMoveEffect>> goldMoveEffects;
    std::vector<engine::Ref<ArrowDirectionObj>> arrowDirectionObjs;
    std::vector<engine::Ref<CurveMove>> trails;
    // Parents of the pools, made on first use under the manager's object.
    engine::Ref<engine::GameObject> goldMoveEffectContainer;
    engine::Ref<engine::GameObject> arrowDirectionContainer;
    engine::Ref<engine::GameObject> trailContainer;

    // Each returns an active pooled object: the first inactive one, or a new copy of its template
    // from the template registry (null when the template makes no such component).
    ArrowDirectionObj* RegisterArrowDirection();
    GoldMoveEffect* RegisterGoldMove();
    CurveMove* RegisterTrail();

    void HideAllArrowDirection();
    void HideAllTrail();

private:
    template <class T>
    T* Register(std::vector<engine::Ref<T>>& pool, engine::Ref<engine::GameObject>& container,
                const std::string& containerName, const engine::Prefab& objectTemplate);
    template <class T>
    static void HideAll(const std::vector<engine::Ref<T>>& pool);
};
