#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <utility>

namespace engine {

TweenCore::TweenCore(float duration, Begin begin)
    : ease(Ease::OutQuad), duration_(std::max(duration, 0.0f)), begin_(std::move(begin)) {}

TweenCore::TweenCore() : ease(Ease::Linear), isSequence_(true) {}

TweenCore::~TweenCore() = default;

void TweenCore::AddChild(float start, std::shared_ptr<TweenCore> child) {
    child->nested = true;
    duration_ = std::max(duration_, start + child->Duration());
    lastStart_ = start;
    children_.push_back({start, std::move(child), false});
}

bool TweenCore::Advance(float dt) {
    if (state != State::Playing) return false;
    elapsed_ = std::min(elapsed_ + dt, duration_);
    if (!Seek(elapsed_)) {
        End(State::Killed);
        return false;
    }
    // A callback inside the timeline may have killed it.
    if (state != State::Playing) return false;
    if (elapsed_ < duration_) return true;
    std::function<void()> done = std::move(onComplete);
    End(State::Complete);
    if (done) done();
    return false;
}

void TweenCore::End(State endState) {
    state = endState;
    // Dropping the callbacks and children breaks any cycle through a handle they captured.
    onComplete = nullptr;
    begin_ = nullptr;
    step_ = nullptr;
    children_.clear();
}

bool TweenCore::Seek(float time) {
    const float progress = duration_ > 0.0f ? std::clamp(time / duration_, 0.0f, 1.0f) : 1.0f;
    if (isSequence_) return SeekChildren(Evaluate(ease, progress) * duration_);
    if (!begun_) {
        begun_ = true;
        // Moved out first: the start may end this node, which drops begin_.
        const Begin begin = std::move(begin_);
        step_ = begin();
    }
    return step_ && step_(Evaluate(ease, progress));
}

bool TweenCore::SeekChildren(float time) {
    // A frame that crosses several starts and ends visits them in time order, so that children
    // start and complete in the same order whatever the frame size.
    std::vector<float> marks;
    for (const Child& child : children_) {
        for (const float mark : {child.start, child.start + child.core->Duration()}) {
            if (mark > reached_ && mark < time) marks.push_back(mark);
        }
    }
    std::sort(marks.begin(), marks.end());
    marks.push_back(time);
    reached_ = std::max(reached_, time);
    for (const float mark : marks) {
        if (state == State::Killed) break;
        if (!SeekChildrenAt(mark)) return false;
    }
    return true;
}

bool TweenCore::SeekChildrenAt(float time) {
    // Children run in the order they were added. A callback may kill this sequence and so clear
    // children_: each child is held here while it runs.
    for (size_t i = 0; i < children_.size() && state != State::Killed; ++i) {
        const std::shared_ptr<TweenCore> core = children_[i].core;
        const float start = children_[i].start;
        if (children_[i].done || time < start || core->state == State::Killed) continue;
        core->state = State::Playing;
        const bool ends = time >= duration_ || time >= start + core->Duration();
        if (!core->Seek(ends ? core->Duration() : time - start)) return false;
        if (state == State::Killed || !ends) continue;
        children_[i].done = true;
        std::function<void()> done = std::move(core->onComplete);
        core->End(State::Complete);
        if (done) done();
    }
    return true;
}

}  // namespace engine
