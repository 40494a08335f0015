#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineState.h"

namespace engine {

class Component;

// Runs every started routine: component routines and free tasks alike.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns its id (0 if it already finished).
    uint64_t Start(Routine routine, const Component* owner);
    void Stop(uint64_t id);
    void StopAll(const Component* owner);
    // Resumes every routine whose wait is over (Seconds, NextFrame, Until).
    void ResumeFrame();
    // Resumes the routines that wait for the end of this frame.
    void ResumeEndOfFrame();
    bool IsRunning(uint64_t id) const;
    // Unscaled seconds until a routine is due: 0 when one resumes in the next frame or at its end,
    // infinity when none waits on time. Until waits do not count; they are checked in every frame
    // that runs.
    double SecondsUntilDue() const;
    void Clear();

private:
    void Run(RoutineState& state);
    void Sweep();
    bool Ready(const RoutineState& state) const;

    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nesting of Run calls; sweeping waits until the outermost returns
};

}  // namespace engine
