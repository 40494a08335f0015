/*
 * Forwards free tasks to the engine's shared scheduler, with a null owner marking them as
 * component-free.
 */
#include "engine/routine/Async.h"

#include "engine/core/Lifecycle.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

uint64_t Async::Run(Routine task) { return Lifecycle::Routines().Start(std::move(task), nullptr); }

void Async::Stop(uint64_t id) { Lifecycle::Routines().Stop(id); }

}  // namespace engine
