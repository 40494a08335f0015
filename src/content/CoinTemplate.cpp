/*
 * Describes a reward coin as a prefab whose function sizes the root and adds the image and the
 * effect component.
 */
#include "content/CoinTemplate.h"

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "game/hints/GoldMoveEffect.h"

namespace {

constexpr float kCoinSize = 84.0f;

}  // namespace

engine::Prefab CoinTemplate::Make() {
    return engine::Prefab("GoldMoveEffect", [](engine::GameObject& root) {
        root.transform->sizeDelta = {kCoinSize, kCoinSize};
        root.AddComponent<engine::Image>()->sprite = GameLook::Art("coin");
        // A coin in flight must not take touches meant for what lies under it.
        root.GetComponent<engine::Image>()->raycastTarget = false;
        root.AddComponent<GoldMoveEffect>();
    });
}
