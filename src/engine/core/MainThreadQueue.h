#pragma once
#include <functional>

namespace engine {

// Work handed back to the main thread, such as the continuations of asynchronous service calls.
// The engine drains it once per frame, right after input and before Start and Update, so a task
// posted during frame N runs in frame N + 1 at the earliest, never inside the call that posted it.
class MainThreadQueue {
public:
    static void Post(std::function<void()> task);
    // Runs, in posting order, what was posted before this call; tasks posted meanwhile wait for
    // the next call.
    static void RunPending();
    // The frame loop must not wait for input while work is queued.
    static bool HasPending();
    static void Clear();
};

}  // namespace engine
