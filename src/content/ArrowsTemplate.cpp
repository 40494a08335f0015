#include "content/ArrowsTemplate.h"

#include <cmath>

#include "content/GameLook.h"
#include "content/LayerTemplate.h"
#include "engine/core/Affine.h"
#include "engine/core/GameObject.h"
#include "game/hints/ArrowDirectionObj.h"

namespace {

constexpr float kArrowSize = 46.0f;
// Each arrow's direction, in degrees counter-clockwise from up, in index order.
constexpr float kTurns[] = {180.0f, 0.0f, -120.0f, 120.0f, 60.0f, -60.0f};

}  // namespace

engine::Prefab ArrowsTemplate::Make() {
    return engine::Prefab("ArrowDirectionObj", [](engine::GameObject& root) {
        root.transform->sizeDelta = {0.0f, 0.0f};
        auto* set = root.AddComponent<ArrowDirectionObj>();
        // Half the distance between two neighbouring tile centres: the shared edge.
        const float edge = std::sqrt(3.0f) * LayerTemplate::TileRadius() / 2.0f;
        const auto sprite = GameLook::Art("arrow");
        for (const float turn : kTurns) {
            engine::Image* arrow = GameLook::AddImage(&root, "Arrow", sprite);
            arrow->transform->sizeDelta = {kArrowSize, kArrowSize};
            arrow->transform->localRotationZ = turn;
            // Out from the centre through the middle of the edge the arrow points across.
            arrow->transform->anchoredPosition = engine::Affine::Rotate(turn).ApplyVector({0.0f, edge});
            arrow->gameObject->SetActive(false);
            set->arrows.emplace_back(arrow->gameObject);
        }
    });
}
