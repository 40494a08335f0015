#pragma once
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"

namespace engine {

// Free-running tasks: routines owned by the engine rather than a component, so deactivation does
// not stop them. They end with the engine or by Stop.
class Async {
public:
    static uint64_t Run(Routine task);
    static void Stop(uint64_t id);
    static WaitForSeconds Delay(double seconds) { return WaitForSeconds(seconds); }
    static NextFrame Yield() { return {}; }
    static WaitUntil Until(std::function<bool()> predicate) { return WaitUntil(std::move(predicate)); }
};

}  // namespace engine
