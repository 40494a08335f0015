#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ParticleSystem.h"

// Binds the picture of an engine particle system on the same object. The engine's particle
// system is itself a maskable UI graphic drawn in one mesh in hierarchy order, so this only
// chooses the picture it draws with.
class UIParticleSystem : public engine::Component {
public:
    // The particle picture: the whole of particleTexture when set, else particleSprite.
    std::shared_ptr<engine::Sprite> particleTexture;
    std::shared_ptr<engine::Sprite> particleSprite;

    // Activates effect and starts every particle system under it afresh.
    static void PlayAll(engine::GameObject& effect);

    // Stays enabled only when Initialize succeeds.
    void Awake() override;

    // Finds the particle system on this object (none: false), takes its picture when it has one
    // and makes it draw with MainTexture.
    bool Initialize();
    // The picture the particles are drawn with; null draws flat squares.
    std::shared_ptr<engine::Sprite> MainTexture() const { return particleTexture ? particleTexture : particleSprite; }
    engine::ParticleSystem* GetParticleSystem() const { return particleSystem_.Get(); }

private:
    engine::Ref<engine::ParticleSystem> particleSystem_;
};
