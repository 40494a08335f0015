#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// One-shot delayed tasks owned by a component, and a small polling alarm.
// A scheduled task is a routine on its owner: it dies with the owner, is cancelled when the
// owner's object is deactivated, and is stopped together with everything else the owner runs.
class Timer {
public:
    using Task = std::function<void()>;

    float alarmTime = 0.0f;    // seconds; Tick fires once the sum passes it
    float currentTime = 0.0f;  // seconds accumulated so far

    Timer() = default;
    explicit Timer(float time) : alarmTime(time) {}

    // Runs task once, delay seconds of game time later (at the earliest on the next frame).
    // Dropped silently when owner's object is inactive in the hierarchy or owner is destroyed.
    static void Schedule(engine::Component* owner, float delay, Task task);
    // Stops every routine on owner: its pending tasks and its own routines.
    static void StopSchedule(engine::Component* owner);
    // Waits delay seconds, then calls task.
    static engine::Routine DoTask(Task task, float delay);

    // Adds time; true (and back to 0) when the sum is strictly greater than alarmTime.
    bool Tick(float time);
    void Clear() { currentTime = 0.0f; }
};
