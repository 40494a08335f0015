#pragma once
#include <functional>
#include <utility>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineState.h"

namespace engine {

namespace detail {
void Suspend(RoutineState* state, std::coroutine_handle<> leaf, WaitKind kind, double seconds);
}

// Resumes after the given seconds of scaled game time, at the earliest on the next frame.
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise().state, h, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise().state, h, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise().state, h, WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds; otherwise checks it once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        RoutineState* state = h.promise().state;
        state->until = std::move(predicate);
        detail::Suspend(state, h, WaitKind::Until, 0);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
