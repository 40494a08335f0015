#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens placed on one timeline and played as one: Append puts a tween after
// everything so far, Join runs it alongside the last appended one. Each placed tween reads its
// start value when the sequence reaches it. Build the sequence, then Play it; placing tweens in a
// sequence that has been played, or placing a tween that has been played or placed already, is
// ignored and logged. The default ease of a sequence is Ease::Linear (its own time; the placed
// tweens keep theirs).
class Sequence : public Tween {
public:
    // An empty handle.
    Sequence() = default;
    // A new, empty sequence.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
    // The sequence can still be built and tween can be placed in it.
    bool CanPlace(const Tween* tween) const;
    void Place(float start, const Tween& tween);
};

}  // namespace engine
