/*
 * Links nested routines into a chain: awaiting a child makes it the leaf that the scheduler
 * resumes, and the child's end hands control back to its parent. Both switches return the next
 * handle instead of calling resume, so long chains do not deepen the stack.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineState.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state != nullptr) p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state != nullptr) p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the exception's type, so that its message is logged before the
        // program ends.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine threw: ") + e.what());
    } catch (...) {
        Log::Error("routine threw an unknown exception");
    }
    std::terminate();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state != nullptr) child.state->leaf = handle_;
    return handle_;
}

}  // namespace engine
