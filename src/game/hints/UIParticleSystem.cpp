/*
 * Gives the engine particle system on the same object its picture and restarts whole groups of
 * particle effects.
 */
#include "game/hints/UIParticleSystem.h"

#include "engine/core/GameObject.h"

void UIParticleSystem::PlayAll(engine::GameObject& effect) {
    effect.SetActive(true);
    for (engine::ParticleSystem* particles : effect.GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
}

void UIParticleSystem::Awake() {
    if (!Initialize()) SetEnabled(false);
}

bool UIParticleSystem::Initialize() {
    particleSystem_ = GetComponent<engine::ParticleSystem>();
    if (!particleSystem_) return false;
    // Read before the overwrite below, so a sprite already on the system replaces any
    // particleTexture; particleSprite counts only when both are missing.
    if (particleSystem_->sprite) particleTexture = particleSystem_->sprite;
    particleSystem_->sprite = MainTexture();
    particleSystem_->useUnscaledTime = true;  // UI effects keep moving while the game is paused
    return true;
}
