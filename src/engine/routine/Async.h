#pragma once
#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

// Free-running tasks: routines owned by the engine rather than a component, so deactivation does
// not stop them. They end with the engine or by Stop.
class Async {
public:
    static uint64_t Run(Routine task);
    static void Stop(uint64_t id);
};

}  // namespace engine
