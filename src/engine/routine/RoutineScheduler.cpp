/*
 * Drives routines by resuming their innermost suspended frame and recording what it waits for
 * next. Start and the two resume passes go through Run, while the wait types report back through
 * Suspend. Stopping only marks a state; Sweep frees marked and finished ones once the nesting
 * depth is back to zero. The passes therefore work on copied ids and look each one up again, since
 * resumed code may start or stop other routines.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"

namespace engine {

namespace detail {
// Called by the wait types while the coroutine suspends. The leaf may be a nested routine, but the
// wait is stored in the state shared by its whole chain.
void Suspend(RoutineState* state, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
    if (state == nullptr) return;
    state->leaf = leaf;
    state->wait = kind;
    state->suspendedFrame = Time::frameCount;
    if (kind == WaitKind::Seconds) state->resumeAt = Time::time + seconds;
    // WaitUntil stores its predicate before calling this, so that kind must keep it; other kinds
    // release the previous one.
    if (kind != WaitKind::Until) state->until = nullptr;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

uint64_t RoutineScheduler::Start(Routine routine, const Component* owner) {
    if (!routine.Valid() || routine.Done()) return 0;
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    // The promise needs its state before the first resume, because the first wait reached writes
    // into it.
    routine.GetHandle().promise().state = state.get();
    state->leaf = routine.GetHandle();
    state->root = std::move(routine);
    RoutineState& ref = *state;
    const uint64_t id = ref.id;
    states_.push_back(std::move(state));
    Run(ref);  // may end the routine, and the sweep then frees its state
    // The id is looked up instead of reading ref, which may be dangling by now.
    return IsRunning(id) ? id : 0;
}

void RoutineScheduler::Run(RoutineState& state) {
    // Cleared before resuming, so that a wait set during the resume is the one that remains.
    state.wait = WaitKind::None;
    state.running = true;
    ++depth_;
    state.leaf.resume();
    --depth_;
    state.running = false;
    // A routine can start another from its own body. The inner Run then returns at depth 1 or more
    // and leaves the sweeping to the outermost call.
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& s : states_) {
        if (s->id == id) s->stopped = true;
    }
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& s : states_) {
        if (s->owner == owner) s->stopped = true;
    }
    if (depth_ == 0) Sweep();
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::Seconds:
            // The frame test makes even a wait of zero seconds last until a later frame.
            return Time::frameCount > s.suspendedFrame && Time::time >= s.resumeAt;
        case WaitKind::NextFrame:
            return Time::frameCount > s.suspendedFrame;
        case WaitKind::Until:
            return s.until && s.until();
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            return false;
    }
    return false;
}

double RoutineScheduler::SecondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& s : states_) {
        if (s->stopped || s->finished) continue;
        switch (s->wait) {
            case WaitKind::NextFrame:
            case WaitKind::EndOfFrame: return 0.0;
            case WaitKind::Seconds:
                // Converts scaled time to real time: 2 game seconds left at a time scale of 0.5
                // are 4 real seconds. At scale zero the wait never comes due, so it adds nothing.
                if (Time::timeScale > 0.0f) due = std::min(due, std::max(0.0, (s->resumeAt - Time::time) / Time::timeScale));
                break;
            case WaitKind::Until:
            case WaitKind::None: break;
        }
    }
    return due;
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during this pass wait for the next one.
    std::vector<uint64_t> ids;
    ids.reserve(states_.size());
    for (const auto& s : states_) ids.push_back(s->id);
    // Held above zero for the whole pass, so that Run does not sweep between two routines.
    ++depth_;
    for (uint64_t id : ids) {
        auto it = std::find_if(states_.begin(), states_.end(), [id](const auto& s) { return s->id == id; });
        if (it == states_.end()) continue;
        RoutineState& s = **it;
        if (s.stopped || s.finished || s.running || !Ready(s)) continue;
        Run(s);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrame() {
    std::vector<uint64_t> ids;
    // Collected before anything resumes, so a routine that waits for the end of the frame again is
    // not resumed twice in this pass.
    for (const auto& s : states_) {
        if (s->wait == WaitKind::EndOfFrame) ids.push_back(s->id);
    }
    ++depth_;
    for (uint64_t id : ids) {
        auto it = std::find_if(states_.begin(), states_.end(), [id](const auto& s) { return s->id == id; });
        if (it == states_.end()) continue;
        RoutineState& s = **it;
        if (s.stopped || s.finished || s.running || s.wait != WaitKind::EndOfFrame) continue;
        Run(s);
    }
    --depth_;
    Sweep();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    return std::any_of(states_.begin(), states_.end(),
                       [id](const auto& s) { return s->id == id && !s->stopped && !s->finished; });
}

void RoutineScheduler::Clear() {
    for (auto& s : states_) s->stopped = true;
    // Destroying a frame may stop or start other routines from destructors: loop until empty.
    while (!states_.empty()) {
        // Moved out first, so that destructors calling back into the scheduler do not alter the
        // vector being destroyed.
        auto doomed = std::move(states_);
        states_.clear();
        doomed.clear();
    }
}

void RoutineScheduler::Sweep() {
    // Frames are destroyed only here, when no routine is running, so a routine may stop itself.
    std::vector<std::unique_ptr<RoutineState>> doomed;
    for (auto& s : states_) {
        if ((s->stopped || s->finished) && !s->running) doomed.push_back(std::move(s));
    }
    // Moving the doomed states out left null pointers, which must go before destructors run and
    // may search the list again.
    std::erase(states_, nullptr);
    doomed.clear();
}

}  // namespace engine
