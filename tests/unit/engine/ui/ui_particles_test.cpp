/*
 * Checks a particle system's emission, lifetime, motion, seeding and drawing by running it in a
 * test host. A test makes an emitter under the shared canvas, sets its fields, starts it with Emit
 * or Play, advances host time and then reads the particle list, or in the last test the rendered
 * pixels. Configuration has to come before emission, because start values are drawn when a
 * particle is born. The tests that loop over cases deactivate an emitter when its case is done,
 * since the canvas and host serve the whole test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Members initialise in declaration order, so host_ is constructed before the lambda creates the
// canvas. Keep that order.
class ParticlesTest : public ::testing::Test {
protected:
    // An emitter at the canvas centre that does not start by itself.
    ParticleSystem* MakeEmitter() {
        GameObject* o = GameObject::Create("Emitter", canvas_);
        auto* particles = o->AddComponent<ParticleSystem>();
        // A new system is already emitting, as the first test shows, so it is stopped here. With
        // the rate at zero as well, a test that calls Play gets particles over time only after
        // setting a rate; Emit works without either.
        particles->Stop();
        particles->rateOverTime = 0;
        return particles;
    }

    testing_support::TestHost host_;
    GameObject* canvas_ = [] {
        GameObject* o = GameObject::Create("Canvas");
        o->AddComponent<Canvas>();
        return o;
    }();
};

TEST_F(ParticlesTest, PlaysOnAwakeAndNeverTouchesRaycasts) {
    auto* particles = GameObject::Create("Emitter", canvas_)->AddComponent<ParticleSystem>();
    EXPECT_TRUE(particles->IsEmitting());
    EXPECT_FALSE(particles->raycastTarget);
}

TEST_F(ParticlesTest, CapacityIsRespected) {
    ParticleSystem* particles = MakeEmitter();
    particles->maxParticles = 10;
    particles->Emit(4);
    EXPECT_EQ(particles->ParticleCount(), 4u);
    // 4 + 50 would be 54, so the burst is cut to the six free places rather than refused.
    particles->Emit(50);
    EXPECT_EQ(particles->ParticleCount(), 10u);
    // At 1000 a second, ten frames would add over 160 particles. The cap therefore has to hold for
    // timed emission as well as for Emit.
    particles->rateOverTime = 1000;
    particles->Play();
    host_.Step(10);
    EXPECT_EQ(particles->ParticleCount(), 10u);
    particles->Clear();
    EXPECT_EQ(particles->ParticleCount(), 0u);
}

TEST_F(ParticlesTest, ParticlesExpireAtTheEndOfTheirLifetime) {
    ParticleSystem* particles = MakeEmitter();
    particles->startLifetime = {0.5f, 0.5f};
    particles->Emit(5);
    // The checks at 0.45 s and 0.55 s lie either side of the 0.5 s lifetime, which leaves a few
    // frames of slack for rounding.
    host_.Advance(0.45);
    EXPECT_EQ(particles->ParticleCount(), 5u);
    EXPECT_TRUE(particles->IsAlive());
    host_.Advance(0.1);
    EXPECT_EQ(particles->ParticleCount(), 0u);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticlesTest, RateOverTimeEmitsAboutRateTimesSeconds) {
    struct Case {
        float rate;
        double seconds;
        bool loop;
        float duration;
        int expected;
    };
    // The expected count is rate times emitting seconds. The first case outlives its duration of 1
    // s but loops, giving 30 * 2 = 60; the last emits for 1 s of its 3 s, giving 30.
    const Case cases[] = {
        {30, 2.0, true, 1.0f, 60},
        {45, 1.0, true, 5.0f, 45},
        {30, 3.0, false, 1.0f, 30},  // emission ends with the duration
    };
    for (const Case& c : cases) {
        ParticleSystem* particles = MakeEmitter();
        // The long lifetime and large capacity make the live count equal the number emitted:
        // nothing expires or is turned away during a case.
        particles->startLifetime = {100, 100};
        particles->maxParticles = 1000;
        particles->rateOverTime = c.rate;
        particles->loop = c.loop;
        particles->duration = c.duration;
        particles->Play();
        host_.Advance(c.seconds);
        EXPECT_NEAR(static_cast<double>(particles->ParticleCount()), c.expected, 1.0) << c.rate << " for " << c.seconds;
        // A system that does not loop has to end its own emission once the duration is over,
        // without a call to Stop.
        EXPECT_EQ(particles->IsEmitting(), c.loop);
        particles->gameObject->SetActive(false);
    }
}

TEST_F(ParticlesTest, StopLetsLiveParticlesFinish) {
    ParticleSystem* particles = MakeEmitter();
    particles->startLifetime = {1, 1};
    particles->rateOverTime = 50;
    particles->Play();
    host_.Advance(0.5);
    particles->Stop();
    // About 50 * 0.5 = 25 particles are alive here. After 0.3 s more the oldest is at most 0.8 s
    // old, so none may vanish; after another 0.8 s the youngest has passed 1 s, so none may
    // remain.
    const size_t live = particles->ParticleCount();
    ASSERT_GT(live, 20u);
    host_.Advance(0.3);
    EXPECT_EQ(particles->ParticleCount(), live);
    EXPECT_TRUE(particles->IsAlive());
    host_.Advance(0.8);
    EXPECT_EQ(particles->ParticleCount(), 0u);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    struct Case {
        ParticleSystem::SimulationSpace space;
        float expectedShift;  // world units the particle moves when the emitter moves 192 canvas units
    };
    const Case cases[] = {{ParticleSystem::SimulationSpace::Local, 1.0f}, {ParticleSystem::SimulationSpace::World, 0.0f}};
    for (const Case& c : cases) {
        ParticleSystem* particles = MakeEmitter();
        particles->simulationSpace = c.space;
        particles->startSpeed = {0, 0};
        // 96 canvas units are half a world unit at 192 units each, hence the birth position of
        // 0.5. With no start speed, a later shift can come only from the emitter.
        particles->transform->anchoredPosition = {96, 0};
        particles->Emit(1);
        const Vector2 born = particles->WorldPosition(particles->Particles()[0]);
        EXPECT_NEAR(born.x, 0.5f, 1e-4f);
        particles->transform->anchoredPosition.x += 192;
        host_.Step(1);
        const Vector2 now = particles->WorldPosition(particles->Particles()[0]);
        EXPECT_NEAR(now.x - born.x, c.expectedShift, 1e-4f) << static_cast<int>(c.space);
        EXPECT_NEAR(now.y, born.y, 1e-4f);
        particles->gameObject->SetActive(false);
    }
}

TEST_F(ParticlesTest, ParticlesFlyWithinTheConeAndFall) {
    ParticleSystem* particles = MakeEmitter();
    // The arc is centred on straight up, so 60 degrees allows 30 to either side; the vertical
    // share of the speed is then at least cos 30 = 0.866.
    particles->shapeArc = 60;
    particles->shapeRadius = 10;
    particles->startSpeed = {100, 200};
    particles->gravity = 300;
    particles->startLifetime = {5, 5};
    particles->Emit(50);
    // No frame has run since Emit, so these are the values at birth, before gravity or movement
    // changes them.
    for (const auto& p : particles->Particles()) {
        EXPECT_LE(p.position.Length(), 10.0f + 1e-4f);
        const float speed = p.velocity.Length();
        EXPECT_GE(speed, 100.0f - 1e-3f);
        EXPECT_LE(speed, 200.0f + 1e-3f);
        // Within 30 degrees of straight up.
        EXPECT_GE(p.velocity.y, speed * 0.866f - 1e-3f);
    }
    const float vy = particles->Particles()[0].velocity.y;
    // 30 frames are half a second, so gravity takes 300 * 0.5 = 150 off the upward velocity. The
    // lifetime of 5 s keeps the same particle at index 0.
    host_.Step(30);
    EXPECT_NEAR(particles->Particles()[0].velocity.y, vy - 300 * 0.5f, 1e-2f);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    const auto run = [this](uint64_t seed) {
        // Seeding comes before the emitter is made, so whatever the run draws starts from the same
        // state. Both runs also advance by the same time, which lets the floats be compared
        // exactly.
        Random::Seed(seed);
        ParticleSystem* particles = MakeEmitter();
        particles->startSpeed = {50, 150};
        particles->startSize = {10, 30};
        particles->startRotation = {0, 360};
        particles->startLifetime = {1, 2};
        particles->rateOverTime = 40;
        particles->Play();
        host_.Advance(0.5);
        std::vector<float> values;
        for (const auto& p : particles->Particles()) {
            values.insert(values.end(), {p.position.x, p.position.y, p.size, p.rotation, p.lifetime});
        }
        particles->gameObject->SetActive(false);
        return values;
    };
    const std::vector<float> first = run(99);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(99), first);
    EXPECT_NE(run(100), first);
}

// The host's 540x960 image: two canvas units per pixel, the canvas centre at pixel (270, 480).
TEST_F(ParticlesTest, DrawsRotatedColouredQuadsThatFadeOverTheirLifetime) {
    // After one frame the red is still about 255 * 59 / 60 = 251, above the 240 asked for. Half a
    // second later the particle is about 0.52 through its life, which leaves about 123, within 12
    // of 128.
    ParticleSystem* particles = MakeEmitter();
    particles->startSpeed = {0, 0};
    particles->startSize = {100, 100};  // 50 pixels
    particles->startRotation = {45, 45};
    particles->startLifetime = {1, 1};
    particles->startColor = Color(1, 0, 0);
    particles->colorOverLifetimeEnd = Color(0, 0, 0);
    particles->Emit(1);
    host_.Step(1);

    const Renderer& renderer = *host_.GetEngine().GetRenderer();
    // Reads the first of a pixel's four bytes at (y * width + x) * 4. The image is fetched anew on
    // each call, so a probe after Advance sees the later frame.
    const auto red = [&renderer](int x, int y) {
        const std::vector<uint8_t> pixels = renderer.ReadPixels();
        return static_cast<int>(pixels[(static_cast<size_t>(y) * static_cast<size_t>(renderer.Width()) + static_cast<size_t>(x)) * 4]);
    };
    // A diamond 35 pixels from the centre to each point.
    EXPECT_GT(red(270, 480), 240);
    EXPECT_GT(red(270 + 30, 480), 240);
    EXPECT_GT(red(270, 480 - 30), 240);
    EXPECT_LT(red(270 + 22, 480 - 22), 60);  // inside an upright square, outside the diamond

    host_.Advance(0.5);
    EXPECT_NEAR(red(270, 480), 128, 12);
}

}  // namespace
