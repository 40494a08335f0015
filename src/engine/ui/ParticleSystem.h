#pragma once
#include <memory>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A range a particle's start value is drawn from, uniformly (engine::Random).
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    float Draw() const;
};

// Emits, moves and draws small quads. Particles start in a circle or cone around the object's
// local up direction, fly at their start speed, fall with gravity and fade through the colour
// over lifetime. Speeds, sizes and gravity are in canvas units; the whole system is one mesh.
class ParticleSystem final : public Graphic {
public:
    enum class SimulationSpace {
        Local,  // particles follow the emitter
        World,  // particles stay where they were emitted
    };

    struct Particle {
        Vector2 position;  // in the simulation space
        Vector2 velocity;  // simulation-space units per second
        float rotation = 0.0f;  // degrees
        float size = 0.0f;      // canvas units, at birth
        float lifetime = 0.0f;
        float age = 0.0f;
    };

    ParticleSystem();

    size_t maxParticles = 100;
    float duration = 1.0f;  // seconds of emission per cycle
    bool loop = true;
    bool playOnAwake = true;  // plays each time the component is enabled
    bool useUnscaledTime = false;  // keeps moving while the game's time scale is 0
    float rateOverTime = 10.0f;  // particles per second while emitting

    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{100.0f, 100.0f};
    ParticleRange startSize{20.0f, 20.0f};
    ParticleRange startRotation{0.0f, 0.0f};  // degrees
    float angularVelocity = 0.0f;  // degrees per second
    Color startColor = Color::White();
    // Multiplies startColor, from the first value at birth to the second at death.
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();
    float sizeOverLifetimeEnd = 1.0f;  // size multiplier at death, from 1 at birth
    float gravity = 0.0f;  // canvas units per second squared, downwards

    // Directions spread over this arc (degrees) centred on the local up: 360 is a circle.
    float shapeArc = 360.0f;
    // Particles start up to this far from the centre along their direction.
    float shapeRadius = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::shared_ptr<Sprite> sprite;  // null: flat squares

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    // Emits count particles now, as far as maxParticles allows.
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Vector2 WorldPosition(const Particle& particle) const { return SimulationToWorld().Apply(particle.position); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawContext& context) override;

private:
    Affine EmitterToSimulation() const;
    Affine SimulationToWorld() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0.0f;           // into the current emission cycle
    float emissionDebt_ = 0.0f;   // fractional particles owed by rateOverTime
};

}  // namespace engine
