/*
 * Builds a timeline by adding the cores of other tweens as children of its own core. Append and
 * Join differ only in the start time they pass to Place, and CanPlace guards each addition.
 * Refused calls still return the sequence, so a chain of calls goes on.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {

Sequence Sequence::Create() { return Sequence(std::make_shared<TweenCore>()); }

bool Sequence::CanPlace(const Tween* tween) const {
    if (!core_) return false;
    if (core_->state != TweenCore::State::Idle) {
        Log::Error("Sequence: it has been played already; nothing more can be placed in it");
        return false;
    }
    // A null pointer means that no tween is involved, as for intervals and callbacks, and skips
    // the tween checks.
    if (tween != nullptr && !tween->IsValid()) {
        Log::Error("Sequence: an empty tween cannot be placed");
        return false;
    }
    if (tween != nullptr && (tween->core_->nested || tween->core_->state != TweenCore::State::Idle)) {
        Log::Error("Sequence: the tween has been played or placed already");
        return false;
    }
    return true;
}

void Sequence::Place(float start, const Tween& tween) {
    if (CanPlace(&tween)) core_->AddChild(start, tween.core_);
}

Sequence& Sequence::Append(const Tween& tween) {
    // Duration is read before the child is added, so the tween starts at the end of the timeline
    // so far.
    if (core_) Place(core_->Duration(), tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) Place(core_->LastStart(), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanPlace(nullptr)) core_->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!CanPlace(nullptr)) return *this;
    // A leaf of zero length: the callback runs when the leaf begins, and the step it returns has
    // nothing to move.
    auto call = std::make_shared<TweenCore>(0.0f, [callback = std::move(callback)]() -> TweenCore::Step {
        if (callback) callback();
        return [](float) { return true; };
    });
    core_->AddChild(core_->Duration(), std::move(call));
    return *this;
}

}  // namespace engine
