/*
 * Simulates a stream of short-lived quads and hands them to the renderer as one mesh. Update ages
 * and moves the live particles, drops the expired ones, then emits what the rate owes; Draw only
 * reads the particles and derives size and colour from their age. Position and velocity are kept
 * in the simulation space, so spawning maps the emitter's space into it and drawing maps it out to
 * the world.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Affine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawContext.h"

namespace engine {
namespace {

// A particle's quad in its own space: a unit square around its position.
constexpr Rect kUnitQuad{-0.5f, -0.5f, 1.0f, 1.0f};

}  // namespace

float ParticleRange::Draw() const { return Random::Range(min, max); }

ParticleSystem::ParticleSystem() { raycastTarget = false; }

void ParticleSystem::Play() {
    // A call during emission changes nothing, so the cycle does not restart. After a Stop, the
    // clock and the debt begin at zero while particles still alive carry on.
    if (emitting_) return;
    emitting_ = true;
    time_ = 0.0f;
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Stop() { emitting_ = false; }

// Of this and SimulationToWorld one is the identity, so the emitter's transform enters once: at
// birth for World, at drawing for Local.
Affine ParticleSystem::EmitterToSimulation() const {
    return simulationSpace == SimulationSpace::World ? transform->LocalToWorld() : Affine{};
}

Affine ParticleSystem::SimulationToWorld() const {
    return simulationSpace == SimulationSpace::World ? Affine{} : transform->LocalToWorld();
}

void ParticleSystem::Emit(int count) {
    const Affine toSimulation = EmitterToSimulation();
    const float birthRotation = toSimulation.RotationDegrees();
    // Particles above the cap are dropped, not postponed: Update has already taken them off the
    // debt.
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i) {
        // Angle from the local up, counter-clockwise.
        const float angle = Random::Range(-0.5f, 0.5f) * shapeArc * Affine::kDegreesToRadians;
        const Vector2 direction{-std::sin(angle), std::cos(angle)};
        const float distance = shapeRadius * Random::Range(0.0f, 1.0f);
        Particle p;
        p.position = toSimulation.Apply(direction * distance);
        p.velocity = toSimulation.ApplyVector(direction * startSpeed.Draw());
        p.rotation = birthRotation + startRotation.Draw();
        p.size = startSize.Draw();
        p.lifetime = startLifetime.Draw();
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    // Tested before the expired are erased, so the frame in which the last particle dies still
    // asks for one more.
    if (!particles_.empty() || emitting_) Engine::RequestNextFrame();
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Gravity points down the simulation space, in its units.
    const Vector2 fall = EmitterToSimulation().ApplyVector({0.0f, -gravity});
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += fall * dt;
        p.position += p.velocity * dt;
        p.rotation += angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    // A one-shot emits only for what is left of its duration: with 1 s, 0.98 s elapsed and a 0.05
    // s frame, 0.02 s counts.
    const float emittingFor = loop ? dt : std::max(0.0f, std::min(dt, duration - time_));
    emissionDebt_ += rateOverTime * emittingFor;
    // Whole particles leave and the fraction waits: at 10 per second and 0.016 s frames the debt
    // grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    const float due = std::floor(emissionDebt_);
    emissionDebt_ -= due;
    Emit(static_cast<int>(due));
    time_ += dt;
    if (time_ >= duration) {
        if (loop && duration > 0.0f) {
            time_ = std::fmod(time_, duration);
        } else {
            // A loop without a duration also ends here, as fmod by zero would make time_ NaN.
            emitting_ = false;
        }
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Affine toWorld = SimulationToWorld();
    // World-space particles carry no scale of their own: canvas units become world units through
    // the emitter's scale now.
    const Vector2 lossy = transform->GetLossyScale();
    const Vector2 sizeScale = simulationSpace == SimulationSpace::World ? lossy : Vector2{1.0f, 1.0f};
    const Color base = DrawColor(context) * startColor;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    float largestPixels = 1.0f;
    for (const Particle& p : particles_) {
        const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Size 20 with an end multiplier of 0.5, halfway through life, gives 20 x 0.75 = 15.
        const float size = p.size * (1.0f + (sizeOverLifetimeEnd - 1.0f) * t);
        const Affine quad = toWorld * Affine::TRS(p.position, p.rotation, sizeScale * size);
        Vector2 corners[4];
        context.RectToPixels(quad, kUnitQuad, corners);
        const Color c = base * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({corners[0], c, {0.0f, 1.0f}});
        vertices.push_back({corners[1], c, {0.0f, 0.0f}});
        vertices.push_back({corners[2], c, {1.0f, 0.0f}});
        vertices.push_back({corners[3], c, {1.0f, 1.0f}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
        // One texture serves the whole mesh, so it is rasterised for the largest quad; starting
        // from 1 keeps it at least a pixel wide.
        largestPixels = std::max(largestPixels, size * std::max(lossy.x, lossy.y) * context.PixelsPerWorldUnit());
    }

    Renderer& renderer = context.GetRenderer();
    TextureRef texture;
    if (sprite != nullptr) {
        const int pixels = static_cast<int>(std::lround(largestPixels));
        texture = renderer.SpriteTexture(*sprite, pixels, pixels);
        if (!texture) return;
    }
    renderer.DrawGeometry(texture, vertices, indices);
}

}  // namespace engine
