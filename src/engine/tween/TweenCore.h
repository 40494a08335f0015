#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

// The shared state behind Tween and Sequence handles: one node of a timeline. A leaf drives one
// value of one target; a sequence node places child nodes on its timeline. A played node is
// advanced once per frame by a free task (see Tween::Play).
class TweenCore {
public:
    // Applies eased progress in [0, 1]; false when the target is gone.
    using Step = std::function<bool(float)>;
    // Runs when the node starts: reads the start value and returns the step bound to it, or an
    // empty step when the target is gone.
    using Begin = std::function<Step()>;

    enum class State { Idle, Playing, Complete, Killed };

    // A leaf over duration seconds.
    TweenCore(float duration, Begin begin);
    // An empty sequence node.
    TweenCore();
    ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    bool IsSequence() const { return isSequence_; }
    float Duration() const { return duration_; }
    // The start of the last child placed by Append (where Join places the next one).
    float LastStart() const { return lastStart_; }
    // Places child at start seconds; the timeline grows to cover it.
    void AddChild(float start, std::shared_ptr<TweenCore> child);
    // Lengthens the timeline by seconds of nothing.
    void Extend(float seconds) { duration_ += seconds; }

    // Moves the played node on by dt seconds, ending it (and calling onComplete) at its end;
    // false once it has ended.
    bool Advance(float dt);
    // Ends the node where it is: no further steps and no completion callback.
    void End(State state);

    Ease ease;
    std::function<void()> onComplete;
    State state = State::Idle;
    // Placed inside a sequence, which drives it.
    bool nested = false;
    // The free task that advances a played node.
    uint64_t driver = 0;

private:
    struct Child {
        float start = 0.0f;
        std::shared_ptr<TweenCore> core;
        bool done = false;
    };

    // Shows the node at time seconds of its timeline; false when a target is gone.
    bool Seek(float time);
    bool SeekChildren(float time);
    bool SeekChildrenAt(float time);

    bool isSequence_ = false;
    float duration_ = 0.0f;
    float lastStart_ = 0.0f;
    float elapsed_ = 0.0f;
    // The furthest time of the timeline its children have been shown at.
    float reached_ = 0.0f;
    Begin begin_;
    Step step_;
    bool begun_ = false;
    std::vector<Child> children_;
};

}  // namespace engine
