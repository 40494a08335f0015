/*
 * Tests the visual effects by stepping a test host frame by frame: the pools of arrows, trails and
 * coins, the curved flights, the praise pictures, the timers that hide or destroy objects, and the
 * UI particles. The fixture registers templates and creates an EffectManager, from which most
 * tests take pooled objects; the others build their component directly. Being inactive is what
 * marks a pooled object as free, so several tests switch objects off and on to follow them through
 * the pool. Times are checked just before and just after an expected moment, since things happen
 * on frame boundaries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/ParticleSystem.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/ArrowDirectionObj.h"
#include "game/hints/CurveMove.h"
#include "game/hints/DestroyByTime.h"
#include "game/hints/EffectManager.h"
#include "game/hints/GoldMoveEffect.h"
#include "game/hints/TextShowEffect.h"
#include "game/hints/UIParticleSystem.h"
#include "support/TestHost.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Turns seconds into host steps, so it has to agree with the host's frame length.
constexpr int kFramesPerSecond = 60;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Six arrows named after their direction, built as the arrow template would be.
engine::Prefab ArrowTemplate() {
    // The order in this list is the index ShowArrow takes: 2 is down_right and 5 is up_right.
    return engine::Prefab("Arrows", [](GameObject& root) {
        auto* arrows = root.AddComponent<ArrowDirectionObj>();
        for (const char* name : {"down", "up", "down_right", "down_left", "up_left", "up_right"}) {
            arrows->arrows.push_back(GameObject::Create(name, &root));
        }
    });
}

// Templates that start inactive, as pooled effects usually are authored.
template <class T>
engine::Prefab InactiveTemplate(const std::string& name) {
    return engine::Prefab(name, [](GameObject& root) {
        root.AddComponent<T>();
        root.SetActive(false);
    });
}

// Registers the templates before the manager is created, so they are in place for its first pooled
// object.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        auto* registry = GameObject::Create("Templates")->AddComponent<TemplateRegistry>();
        registry->arrowDirectionObjTemplate = ArrowTemplate();
        registry->trailTemplate = InactiveTemplate<CurveMove>("Trail");
        registry->goldMoveEffectTemplate = InactiveTemplate<GoldMoveEffect>("Coin");
        // A scale other than 1 on the manager lets the pool test see that a container gets a local
        // scale of 1 of its own.
        managerObject->transform->localScale = {2.0f, 2.0f};
        manager = managerObject->AddComponent<EffectManager>();
        host.Step();
    }

    // A point in the scene to fly to.
    engine::RectTransform* MakeTarget(Vector3 world) {
        GameObject* target = GameObject::Create("Target");
        target->transform->SetPosition(world);
        return target->transform;
    }

    // Declared first, so the host exists before the scene objects below are created and is
    // destroyed after these members.
    testing_support::TestHost host;
    GameObject* managerObject = GameObject::Create("Effects");
    EffectManager* manager = nullptr;
};

// --- pools ----------------------------------------------------------------------------------

struct PoolCase {
    // Wraps one pool's calls in functions of a common type, so the pool tests can run the same
    // steps on three pools of different component types.
    const char* containerName;
    std::function<engine::Component*(EffectManager&)> take;
    std::function<size_t(EffectManager&)> size;
    std::function<GameObject*(EffectManager&)> container;
};

// The order counts: the container test expects one more child under the manager with each row it
// reaches.
const PoolCase kPools[] = {
    {"Arrow_Direction_Container", [](EffectManager& m) -> engine::Component* { return m.RegisterArrowDirection(); },
     [](EffectManager& m) { return m.arrowDirectionObjs.size(); },
     [](EffectManager& m) { return m.arrowDirectionContainer.Get(); }},
    {"Gold_Move_Effect_Container", [](EffectManager& m) -> engine::Component* { return m.RegisterGoldMove(); },
     [](EffectManager& m) { return m.goldMoveEffects.size(); },
     [](EffectManager& m) { return m.goldMoveEffectContainer.Get(); }},
    {"Trail_Effect_Container", [](EffectManager& m) -> engine::Component* { return m.RegisterTrail(); },
     [](EffectManager& m) { return m.trails.size(); }, [](EffectManager& m) { return m.trailContainer.Get(); }},
};

TEST_F(EffectsTest, PoolsMakeTheirContainerOnFirstUseUnderTheManager) {
    for (const PoolCase& pool : kPools) {
        SCOPED_TRACE(pool.containerName);
        EXPECT_EQ(pool.container(*manager), nullptr);
        engine::Component* taken = pool.take(*manager);
        ASSERT_NE(taken, nullptr);
        GameObject* container = pool.container(*manager);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->name, pool.containerName);
        EXPECT_EQ(container->Parent(), managerObject);
        EXPECT_EQ(container->transform->localScale, (engine::Vector2{1.0f, 1.0f}));
        EXPECT_EQ(taken->gameObject->Parent(), container);
        // The copy starts inactive in its template and is handed out active.
        EXPECT_TRUE(taken->gameObject->ActiveInHierarchy());
        // Later copies share the container.
        EXPECT_EQ(pool.take(*manager)->gameObject->Parent(), container);
        // &pool - kPools is the row's index, so one container is expected after the first pool and
        // three after the last. A container made early, or a second one made by the repeated take,
        // would break the count.
        EXPECT_EQ(managerObject->ChildCount(), static_cast<size_t>(&pool - kPools + 1));
    }
}

TEST_F(EffectsTest, PoolsMakeNewObjectsWhileAllAreBusyAndReuseTheFirstInactiveOne) {
    for (const PoolCase& pool : kPools) {
        SCOPED_TRACE(pool.containerName);
        engine::Component* first = pool.take(*manager);
        engine::Component* second = pool.take(*manager);
        engine::Component* third = pool.take(*manager);
        EXPECT_NE(first, second);
        EXPECT_NE(second, third);
        EXPECT_EQ(pool.size(*manager), 3u);

        // Released in reverse order on purpose. Getting second back before third shows that the
        // position in the pool decides, not which object was released first.
        third->gameObject->SetActive(false);
        second->gameObject->SetActive(false);
        EXPECT_EQ(pool.take(*manager), second);
        EXPECT_EQ(pool.take(*manager), third);
        EXPECT_TRUE(third->gameObject->ActiveSelf());
        EXPECT_EQ(pool.size(*manager), 3u);
        // The three objects are busy again here, so the pool has to grow from 3 to 4 instead of
        // handing out the first one twice.
        EXPECT_NE(pool.take(*manager), first);
        EXPECT_EQ(pool.size(*manager), 4u);
    }
}

TEST_F(EffectsTest, HideAllDeactivatesEveryArrowSetOrTrailButLeavesTheOtherPools) {
    ArrowDirectionObj* arrows[] = {manager->RegisterArrowDirection(), manager->RegisterArrowDirection()};
    CurveMove* trails[] = {manager->RegisterTrail(), manager->RegisterTrail()};
    GoldMoveEffect* coin = manager->RegisterGoldMove();

    manager->HideAllArrowDirection();
    for (ArrowDirectionObj* set : arrows) EXPECT_FALSE(set->gameObject->ActiveSelf());
    for (CurveMove* trail : trails) EXPECT_TRUE(trail->gameObject->ActiveSelf());

    manager->HideAllTrail();
    for (CurveMove* trail : trails) EXPECT_FALSE(trail->gameObject->ActiveSelf());
    EXPECT_TRUE(coin->gameObject->ActiveSelf());
    // Hidden objects go back to the pool.
    EXPECT_EQ(manager->RegisterTrail(), trails[0]);
}

TEST_F(EffectsTest, ArrowSetShowsTheChosenArrowsAndHidesThemAll) {
    ArrowDirectionObj* set = manager->RegisterArrowDirection();
    ASSERT_EQ(set->arrows.size(), 6u);
    // Collects the indices of the active arrows, so one comparison covers both those that should
    // show and those that should not.
    auto shown = [set] {
        std::vector<int> active;
        for (size_t i = 0; i < set->arrows.size(); ++i) {
            if (set->arrows[i]->ActiveSelf()) active.push_back(static_cast<int>(i));
        }
        return active;
    };
    // Gives a known starting point, because the template does not hide its arrows.
    set->HideAllArrow();
    EXPECT_EQ(shown(), std::vector<int>{});
    set->ShowArrow(2);
    EXPECT_EQ(set->arrows[2]->name, "down_right");
    // The others are left as they are.
    set->ShowArrow(5);
    EXPECT_EQ(shown(), (std::vector<int>{2, 5}));
    // 6 and -1 lie just outside the valid indices 0 to 5 and must be ignored.
    set->ShowArrow(6);
    set->ShowArrow(-1);
    EXPECT_EQ(shown(), (std::vector<int>{2, 5}));
    set->HideAllArrow();
    EXPECT_EQ(shown(), std::vector<int>{});
}

// --- trails ---------------------------------------------------------------------------------

TEST_F(EffectsTest, TrailFliesFromWhereItStoodToWhereTheTargetWasAndLandsOnce) {
    CurveMove* trail = manager->RegisterTrail();
    trail->transform->SetPosition({-1.0f, 2.0f, 0.0f});
    engine::RectTransform* target = MakeTarget({1.5f, -3.0f, 0.0f});
    int landings = 0;
    // The second argument places the trail right after the call, but the curve does not start
    // there: p0 is where the trail stood before, (-1, 2), while the object itself is at (0.5, 0.5)
    // until it is next moved.
    trail->Move(target, {0.5f, 0.5f, 0.0f}, [&landings] { ++landings; });

    EXPECT_TRUE(trail->isUpdate);
    EXPECT_EQ(trail->GetTarget(), target);
    EXPECT_EQ(trail->elapsedTime, 0.0f);
    ExpectNear(trail->p0, {-1.0f, 2.0f, 0.0f});
    ExpectNear(trail->p2, {1.5f, -3.0f, 0.0f});
    // The curve bulges 1 to 3 world units to the right of the target.
    EXPECT_GE(trail->p1.x, 1.5f + 1.0f);
    EXPECT_LE(trail->p1.x, 1.5f + 3.0f);
    // The height of the bend depends on the start alone: 1.2 times p0.y, here 2.4.
    EXPECT_FLOAT_EQ(trail->p1.y, 2.0f * 1.2f);
    EXPECT_EQ(trail->p1.z, 0.0f);
    ExpectNear(trail->transform->GetPosition(), {0.5f, 0.5f, 0.0f});

    // The flight does not follow a target that moves later.
    target->SetPosition({4.0f, 4.0f, 0.0f});
    // 15 frames are a quarter of a second. At the default speed the elapsed time is also the
    // position along the curve, from 0 to 1, which is why it can be passed to BezierPoint.
    host.Step(kFramesPerSecond / 4);
    EXPECT_NEAR(trail->elapsedTime, 0.25f, 1e-4f);
    ExpectNear(trail->transform->GetPosition(), CurveMove::BezierPoint(trail->p0, trail->p1, trail->p2, trail->elapsedTime));
    // 15 + 44 = 59 frames, one short of a full second, so the callback must not have run yet.
    host.Step(kFramesPerSecond * 3 / 4 - 1);
    EXPECT_EQ(landings, 0);
    // Allows two frames, since the summed frame times may reach 1 exactly on the 60th frame or
    // just after it.
    host.StepUntil([trail] { return !trail->isUpdate; }, 2);
    EXPECT_EQ(landings, 1);
    ExpectNear(trail->transform->GetPosition(), Vector3{1.5f, -3.0f, 0.0f});
    // The extra frame is the one stepped in the fixture's constructor; the tolerance is one and a
    // half frames.
    EXPECT_NEAR(engine::Time::time, 1.0 + 1.0 / kFramesPerSecond, 1.5 / kFramesPerSecond);

    // It stays active and still once landed.
    host.Step(10);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(trail->gameObject->ActiveSelf());
    ExpectNear(trail->transform->GetPosition(), Vector3{1.5f, -3.0f, 0.0f});
}

TEST_F(EffectsTest, AFlightLastsOneOverSpeedSecondsOfGameTime) {
    struct Case {
        float speed;
        float timeScale;
        double gameSeconds;
    };
    // Speed 2 halves the flight to 0.5 s and speed 0.5 doubles it to 2 s. At a time scale of 0.5
    // the flight still takes 1 s of game time, though about twice as many frames.
    for (const Case& c : {Case{1.0f, 1.0f, 1.0}, Case{2.0f, 1.0f, 0.5}, Case{0.5f, 1.0f, 2.0}, Case{1.0f, 0.5f, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " time scale " << c.timeScale);
        engine::Time::timeScale = c.timeScale;
        CurveMove* trail = manager->RegisterTrail();
        // Has to be set in every round, since the pool hands back the same trail with the speed of
        // the previous case.
        trail->speed = c.speed;
        const double start = engine::Time::time;
        trail->Move(MakeTarget({2.0f, 2.0f, 0.0f}), {}, nullptr);
        ASSERT_TRUE(host.StepUntil([trail] { return !trail->isUpdate; }, 1000));
        // A landing can only fall on a frame, so the measured time may be off by about one frame's
        // game time.
        EXPECT_NEAR(engine::Time::time - start, c.gameSeconds, 1.5 * engine::Time::deltaTime);
        // A landed trail stays active, so it must be switched off to become free for the next
        // round.
        trail->gameObject->SetActive(false);
    }
    // The time scale is global and would otherwise carry over into later tests.
    engine::Time::timeScale = 1.0f;
}

TEST_F(EffectsTest, TheBulgeIsDrawnFromTheEngineGenerator) {
    CurveMove* trail = manager->RegisterTrail();
    engine::RectTransform* target = MakeTarget({0.0f, 1.0f, 0.0f});
    auto bulges = [&] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            trail->Move(target, {}, nullptr);
            // Measured from the target's x, which leaves only the random part of the bend.
            out.push_back(trail->p1.x - trail->p2.x);
        }
        return out;
    };
    engine::Random::Seed(7);
    const std::vector<float> first = bulges();
    // The same seed has to repeat the whole series of 20; a bulge taken from another source of
    // randomness would differ.
    engine::Random::Seed(7);
    EXPECT_EQ(bulges(), first);
    // Each starts at the opposite end of the allowed range, so the drawn values replace them and a
    // value outside 1 to 3 still shows up in the checks below.
    float low = 3.0f, high = 1.0f;
    for (float bulge : first) {
        low = std::min(low, bulge);
        high = std::max(high, bulge);
    }
    EXPECT_GE(low, 1.0f);
    EXPECT_LE(high, 3.0f);
    EXPECT_GT(high - low, 0.5f);  // really drawn, not a constant
}

TEST_F(EffectsTest, ALandingCallbackMayStartTheNextFlight) {
    CurveMove* trail = manager->RegisterTrail();
    // At speed 4 a flight takes a quarter of a second, so both fit into the one second advanced
    // below.
    trail->speed = 4.0f;
    engine::RectTransform* first = MakeTarget({1.0f, 0.0f, 0.0f});
    engine::RectTransform* second = MakeTarget({-1.0f, 0.0f, 0.0f});
    std::vector<std::string> landed;
    // The second Move is made while the first landing is still being handled. If the trail cleared
    // its flight state after the callback instead of before it, the new flight would be lost and
    // "second" never recorded.
    trail->Move(first, {}, [&] {
        landed.push_back("first");
        trail->Move(second, trail->transform->GetPosition(), [&] { landed.push_back("second"); });
    });
    host.Advance(1.0);
    EXPECT_EQ(landed, (std::vector<std::string>{"first", "second"}));
    ExpectNear(trail->transform->GetPosition(), Vector3{-1.0f, 0.0f, 0.0f});
}

TEST_F(EffectsTest, ADeactivatedFlightStopsAndResumesWhereItWas) {
    CurveMove* trail = manager->RegisterTrail();
    trail->Move(MakeTarget({2.0f, 0.0f, 0.0f}), {}, nullptr);
    host.Step(kFramesPerSecond / 2);
    const float progress = trail->elapsedTime;
    // Deactivating only pauses the flight: the elapsed time must stand still for the next 60
    // frames.
    manager->HideAllTrail();
    host.Step(kFramesPerSecond);
    EXPECT_EQ(trail->elapsedTime, progress);
    // Taking the trail from the pool reactivates it without resetting its flight, so it carries on
    // by itself with no new Move.
    EXPECT_EQ(manager->RegisterTrail(), trail);
    host.Step();
    EXPECT_GT(trail->elapsedTime, progress);
    EXPECT_TRUE(trail->isUpdate);
}

// --- coins ----------------------------------------------------------------------------------

TEST_F(EffectsTest, ACoinLandsAfterHalfASecondReportsItsGoldAndGoesBackToThePool) {
    GoldMoveEffect* coin = manager->RegisterGoldMove();
    EXPECT_EQ(coin->GetRect(), coin->transform);
    coin->transform->SetPosition({0.0f, -2.0f, 0.0f});
    std::vector<int> reported;
    coin->updateGold.Add([&reported](int gold) { reported.push_back(gold); });
    const Vector3 counter{1.0f, 4.0f, 0.0f};
    coin->Move(counter, 20);
    EXPECT_EQ(coin->value, 20);
    ExpectNear(coin->p0, {0.0f, -2.0f, 0.0f});
    // The bend sits at the target's x and at 1.03 times the start's y, here -2.06. Nothing in it
    // is random, so exact values can be compared.
    ExpectNear(coin->p1, {1.0f, -2.0f * 1.03f, 0.0f});
    EXPECT_EQ(coin->p2, counter);

    host.Step(kFramesPerSecond / 4);
    // After 15 frames, a quarter of a second, the coin is already halfway: its progress runs at
    // twice the game time, hence the flight of half a second.
    EXPECT_NEAR(coin->elapsedTime, 0.5f, 1e-4f);
    ExpectNear(coin->transform->GetPosition(), CurveMove::BezierPoint(coin->p0, coin->p1, coin->p2, 0.5f));
    // 15 + 14 = 29 frames, one short of the half second, so no gold may be reported yet.
    host.Step(kFramesPerSecond / 4 - 1);
    EXPECT_TRUE(reported.empty());
    host.StepUntil([coin] { return !coin->isUpdate; }, 2);
    EXPECT_EQ(reported, std::vector<int>{20});
    // Unlike a trail, a coin switches itself off on landing, and that alone returns it to the
    // pool.
    EXPECT_FALSE(coin->gameObject->ActiveSelf());
    ExpectNear(coin->transform->GetPosition(), counter);

    // A further second shows that the landing is reported once and not again on later frames.
    host.Step(kFramesPerSecond);
    EXPECT_EQ(reported, std::vector<int>{20});
    EXPECT_EQ(manager->RegisterGoldMove(), coin);
}

TEST_F(EffectsTest, CoinsSentOneAfterAnotherEachReportTheirOwnValue) {
    std::vector<int> reported;
    for (int value : {6, 6, 8}) {
        GoldMoveEffect* coin = manager->RegisterGoldMove();
        coin->updateGold.Add([&reported](int gold) { reported.push_back(gold); });
        coin->Move({0.0f, 3.0f, 0.0f}, value);
        // The coins start two frames apart, far less than a flight, so the earlier ones are still
        // busy and the pool has to make three.
        host.Step(2);
    }
    EXPECT_EQ(manager->goldMoveEffects.size(), 3u);
    host.Advance(0.5);
    EXPECT_EQ(reported, (std::vector<int>{6, 6, 8}));
}

// --- praise pictures ------------------------------------------------------------------------

TEST_F(EffectsTest, PraiseShowsThePictureForTheWordNumberThenHidesAllHalfASecondLater) {
    auto* praise = GameObject::Create("Praise")->AddComponent<TextShowEffect>();
    for (const char* name : {"good", "great", "awesome", "amazing"}) {
        GameObject* picture = GameObject::Create(name, praise->gameObject);
        // Hidden from the start, so that any picture found showing was shown by the effect.
        picture->SetActive(false);
        praise->textEffects.push_back(picture);
    }
    auto shown = [praise] {
        std::vector<std::string> names;
        for (const auto& picture : praise->textEffects) {
            if (picture->ActiveSelf()) names.push_back(picture->name);
        }
        return names;
    };
    struct Case {
        int index;
        const char* picture;
    };
    // There are four pictures. Index 7 lies past the end and shows the last one, as index 3 does.
    for (const Case& c : {Case{0, "good"}, Case{2, "awesome"}, Case{3, "amazing"}, Case{7, "amazing"}}) {
        SCOPED_TRACE(c.index);
        praise->ShowTextEffect(c.index);
        EXPECT_EQ(shown(), std::vector<std::string>{c.picture});
        // Checks 0.05 s before the hide is due, and then 0.05 s after it.
        host.Advance(TextShowEffect::kShowTime - 0.05);
        EXPECT_EQ(shown(), std::vector<std::string>{c.picture});
        host.Advance(0.1);
        EXPECT_EQ(shown(), std::vector<std::string>{});
    }
    // The hide comes even when the praise's screen closes meanwhile.
    praise->ShowTextEffect(1);
    praise->gameObject->SetActive(false);
    host.Advance(TextShowEffect::kShowTime + 0.05);
    // ActiveSelf is the picture's own flag. Reopening the praise before reading it shows that the
    // picture was really hidden and does not come back with its parent.
    praise->gameObject->SetActive(true);
    EXPECT_EQ(shown(), std::vector<std::string>{});

    praise->textEffects.clear();
    // With an empty list there is no last picture to fall back on, so the call and the wait after
    // it simply have to get through.
    praise->ShowTextEffect(1);  // nothing to show
    host.Advance(1.0);
}

// --- self-hiding effects --------------------------------------------------------------------

TEST_F(EffectsTest, AHidingEffectHidesItselfAfterItsTimeFromEachActivationAndIsNeverDestroyed) {
    GameObject* sparkle = GameObject::Create("Sparkle");
    // Inactive before the timer is added, so that the first counted activation is the one in the
    // loop.
    sparkle->SetActive(false);
    auto* timer = sparkle->AddComponent<DestroyByTime>();
    // Selects hiding; the next test leaves this unset and expects the object to be destroyed.
    timer->hideObject = true;
    EXPECT_EQ(timer->destroyTime, 3.0f);
    // A plain pointer could not tell whether the object still exists, while the Ref tests false
    // once it is destroyed.
    const engine::Ref<GameObject> ref = sparkle;
    const float step = engine::Time::fixedDeltaTime;

    // The second round shows that hiding resets the timer, so a reused effect gets its full three
    // seconds again.
    for (int activation = 0; activation < 2; ++activation) {
        SCOPED_TRACE(activation);
        sparkle->SetActive(true);
        const double shownAt = engine::Time::time;
        ASSERT_TRUE(host.StepUntil([sparkle] { return !sparkle->ActiveSelf(); }, 400));
        // Allows for one fixed step plus one frame of delay.
        EXPECT_NEAR(engine::Time::time - shownAt, 3.0, step + host.kDt);
        EXPECT_EQ(timer->elapsedTime, 0.0f);
    }
    // Deactivated early, it counts from zero again on the next activation.
    sparkle->SetActive(true);
    host.Advance(2.0);
    sparkle->SetActive(false);
    sparkle->SetActive(true);
    // The effect has now been active for 2 + 2 = 4 s, longer than its 3 s. It still shows only
    // because the second activation started from zero.
    host.Advance(2.0);
    EXPECT_TRUE(sparkle->ActiveSelf());

    // Shortened while running: 2 s have already passed, so the new limit of 0.5 s is behind it and
    // the effect must go.
    timer->SetTime(0.5f);
    EXPECT_EQ(timer->destroyTime, 0.5f);
    host.Advance(10.0);
    EXPECT_FALSE(sparkle->ActiveSelf());
    EXPECT_TRUE(ref);
}

TEST_F(EffectsTest, ADestroyingEffectIsDestroyedItsTimeAfterItFirstBecameActiveEvenIfHidden) {
    GameObject* burst = GameObject::Create("Burst");
    burst->SetActive(false);
    burst->AddComponent<DestroyByTime>()->SetTime(1.0f);
    const engine::Ref<GameObject> ref = burst;
    // Twice the set time passes with no effect, since the countdown begins at the first
    // activation.
    host.Advance(2.0);
    EXPECT_TRUE(ref);  // never active yet

    burst->SetActive(true);
    host.Advance(0.5);
    burst->SetActive(false);
    // 0.5 s shown and 0.4 s hidden make 0.9 s, just under the limit. The next 0.2 s bring it to
    // 1.1 s, so the object is gone although it was hidden: this countdown goes on while inactive,
    // unlike that of a hiding effect.
    host.Advance(0.4);
    EXPECT_TRUE(ref);
    host.Advance(0.2);
    EXPECT_FALSE(ref);
}

// --- particles ------------------------------------------------------------------------------

TEST_F(EffectsTest, UiParticlesTakeThePictureOfTheirSystemOrLendItTheirOwn) {
    const auto spark = engine::Resources::LoadSprite("art/ui/spark");
    const auto circle = engine::Resources::LoadSprite("art/ui/circle");
    ASSERT_NE(spark, nullptr);
    ASSERT_NE(circle, nullptr);

    // The system's own picture wins.
    GameObject* withPicture = GameObject::Create("WithPicture");
    withPicture->AddComponent<engine::ParticleSystem>()->sprite = spark;
    auto* first = withPicture->AddComponent<UIParticleSystem>();
    // Given a different picture on purpose, to show that it is ignored when the system has one.
    first->particleSprite = circle;
    EXPECT_TRUE(first->Initialize());
    EXPECT_EQ(first->particleTexture, spark);
    EXPECT_EQ(first->MainTexture(), spark);

    // A system without one draws the component's sprite.
    GameObject* bare = GameObject::Create("Bare");
    // Kept inactive while it is put together, so the sprite is already set when activation
    // initializes the component; no call to Initialize is made here.
    bare->SetActive(false);
    auto* system = bare->AddComponent<engine::ParticleSystem>();
    auto* second = bare->AddComponent<UIParticleSystem>();
    second->particleSprite = circle;
    bare->SetActive(true);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(second->GetParticleSystem(), system);
    EXPECT_EQ(second->MainTexture(), circle);
    // The picture is also handed to the particle system, not just used by the component.
    EXPECT_EQ(system->sprite, circle);
}

TEST_F(EffectsTest, UiParticlesWithoutAParticleSystemSwitchThemselvesOff) {
    auto* lonely = GameObject::Create("Lonely")->AddComponent<UIParticleSystem>();
    // Without a particle system the component reports failure and disables itself, and
    // GetParticleSystem gives null, so callers must be ready for that.
    EXPECT_FALSE(lonely->Initialize());
    EXPECT_FALSE(lonely->IsEnabled());
    EXPECT_EQ(lonely->GetParticleSystem(), nullptr);
}

}  // namespace
