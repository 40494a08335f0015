#pragma once
#include <functional>

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;

// The engine's per-process bookkeeping of component lives: the routine scheduler, the queue of
// deferred destruction, and the per-frame passes over the loaded scenes.
class Lifecycle {
public:
    static RoutineScheduler& Routines();
    // Runs Start on every enabled component that has not started.
    static void StartPending();
    static void ForEachActive(const std::function<void(Component&)>& call);
    // Runs steps fixed steps of FixedUpdate.
    static void FixedUpdateAll(int steps);
    static void UpdateAll();
    static void LateUpdateAll();
    // Destroys what Destroy queued this frame: OnDisable, OnDestroy, then the memory.
    static void FlushDestroyed();
};

}  // namespace engine
