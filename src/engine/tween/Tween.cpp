/*
 * Turns property changes into tween cores and plays them on the frame loop. The factories only
 * describe the change; Play starts a free routine that advances the core once per frame, and Kill
 * ends the core and stops that routine. Handles and the routine share the core, whose state
 * decides which calls still have an effect. A nested tween gets no routine of its own.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A leaf that moves a value of type V of target T from its start value to end. Get reads the
// value, Set writes it.
template <class T, class V, class Get, class Set>
TweenCore::Begin Property(Ref<T> target, V end, Get get, Set set) {
    // Two stages: the outer function captures the start value when the tween begins, and the step
    // it returns applies eased progress. Both check the target again, as it may be destroyed in
    // between.
    return [target, end, get, set]() -> TweenCore::Step {
        if (!target) return {};
        const V start = get(*target);
        return [target, start, end, set](float t) {
            if (!target) return false;
            set(*target, start + (end - start) * t);
            return true;
        };
    };
}

// Marks the tween killed when its driver is destroyed before the tween ended (the engine went away).
struct DriverGuard {
    explicit DriverGuard(std::shared_ptr<TweenCore> tween) : core(std::move(tween)) {}
    DriverGuard(const DriverGuard&) = delete;
    DriverGuard& operator=(const DriverGuard&) = delete;
    ~DriverGuard() {
        // A tween that has already ended is left alone, so it is not ended a second time when the
        // driver's frame is destroyed.
        if (core->state == TweenCore::State::Playing) core->End(TweenCore::State::Killed);
    }
    std::shared_ptr<TweenCore> core;
};

// The core is taken by value, so the coroutine frame keeps it alive even after the caller has
// dropped its last Tween handle.
Routine Drive(std::shared_ptr<TweenCore> core) {
    const DriverGuard guard{core};
    do {
        // Waiting comes first: the frame that called Play does not advance the tween, and the
        // first step uses the next frame's delta.
        co_await NextFrame();
    } while (core->Advance(Time::deltaTime));
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

Tween Tween::Move(Ref<RectTransform> target, Vector3 worldPosition, float duration) {
    return Tween(std::make_shared<TweenCore>(
        duration, Property(
                      target, worldPosition.XY(), [](const RectTransform& r) { return r.GetPosition().XY(); },
                      [](RectTransform& r, Vector2 v) { r.SetPosition(v); })));
}

Tween Tween::MoveAnchored(Ref<RectTransform> target, Vector2 anchoredPosition, float duration) {
    return Tween(std::make_shared<TweenCore>(
        duration, Property(
                      target, anchoredPosition, [](const RectTransform& r) { return r.anchoredPosition; },
                      [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; })));
}

Tween Tween::Scale(Ref<RectTransform> target, Vector2 scale, float duration) {
    return Tween(std::make_shared<TweenCore>(
        duration, Property(
                      target, scale, [](const RectTransform& r) { return r.localScale; },
                      [](RectTransform& r, Vector2 v) { r.localScale = v; })));
}

Tween Tween::Fade(Ref<CanvasGroup> target, float alpha, float duration) {
    return Tween(std::make_shared<TweenCore>(
        duration, Property(
                      target, alpha, [](const CanvasGroup& g) { return g.alpha; },
                      [](CanvasGroup& g, float a) { g.alpha = a; })));
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float duration) {
    return Tween(std::make_shared<TweenCore>(
        duration, Property(
                      target, alpha, [](const Graphic& g) { return g.color.a; },
                      [](Graphic& g, float a) { g.color.a = a; })));
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // Holds one callback, so a second call replaces the first.
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Play() {
    // An idle tween placed in a sequence is refused too, since its own driver would advance it
    // besides the sequence.
    if (!core_ || core_->nested || core_->state != TweenCore::State::Idle) return *this;
    core_->state = TweenCore::State::Playing;
    // Run returns once Drive reaches its first wait, and the id is kept for Kill.
    core_->driver = Async::Run(Drive(core_));
    return *this;
}

void Tween::Kill() {
    if (!core_ || core_->state != TweenCore::State::Playing) return;
    // End comes before Stop, because stopping may destroy the driver's frame at once, and its
    // guard then looks at the state. When called from inside a routine, the frame lasts until the
    // scheduler's next sweep.
    core_->End(TweenCore::State::Killed);
    if (core_->driver != 0) Async::Stop(core_->driver);
}

bool Tween::IsPlaying() const { return core_ && core_->state == TweenCore::State::Playing; }

bool Tween::IsComplete() const { return core_ && core_->state == TweenCore::State::Complete; }

}  // namespace engine
