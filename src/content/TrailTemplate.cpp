/*
 * Describes the trail as a prefab: a root that flies by CurveMove, with a spark emitter and a glow
 * dot as its children. Both move with the root, and the dot is added last so that it draws over
 * the sparks.
 */
#include "content/TrailTemplate.h"

#include "content/GameLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "game/hints/CurveMove.h"
#include "game/hints/UIParticleSystem.h"

namespace {

constexpr float kDotSize = 64.0f;

}  // namespace

engine::Prefab TrailTemplate::Make() {
    return engine::Prefab("Trail", [](engine::GameObject& root) {
        root.transform->sizeDelta = {kDotSize, kDotSize};
        root.AddComponent<CurveMove>()->speed = kSpeed;

        // The sparks stay where they were shed, so they draw the curve behind the dot.
        engine::GameObject* sparksObject = engine::GameObject::Create("Sparks", &root);
        sparksObject->transform->sizeDelta = {0.0f, 0.0f};
        auto* sparks = sparksObject->AddComponent<engine::ParticleSystem>();
        sparks->raycastTarget = false;
        sparks->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
        // At 60 sparks a second, each living at most 0.45 s, about 27 are alive at once, so the
        // cap of 40 does not cut the stream.
        sparks->maxParticles = 40;
        sparks->rateOverTime = 60.0f;
        sparks->startLifetime = {0.25f, 0.45f};
        sparks->startSpeed = {20.0f, 80.0f};
        sparks->startSize = {18.0f, 30.0f};
        sparks->sizeOverLifetimeEnd = 0.2f;
        sparks->startColor = GameLook::kGold;
        // The same gold at zero alpha, so a spark fades out without changing hue.
        sparks->colorOverLifetimeEnd = GameLook::kGold.WithAlpha(0.0f);
        sparksObject->AddComponent<UIParticleSystem>()->particleSprite = GameLook::Art("trail");

        engine::Image* dot = GameLook::AddImage(&root, "Glow", GameLook::Art("trail"), engine::Color::Hex(0xfff1b8));
        dot->transform->Stretch();
    });
}
