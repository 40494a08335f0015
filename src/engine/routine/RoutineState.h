#pragma once
#include <cstdint>
#include <functional>

#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };

// One started routine: its root frame, the innermost frame that is suspended, and its wait.
struct RoutineState {
    uint64_t id = 0;
    Routine root;
    std::coroutine_handle<> leaf;
    const Component* owner = nullptr;  // null for a free task
    WaitKind wait = WaitKind::None;
    double resumeAt = 0.0;
    uint64_t suspendedFrame = 0;
    std::function<bool()> until;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

}  // namespace engine
