/*
 * Runs delayed tasks as routines on their owner and offers a separate alarm that the caller
 * advances by hand through Tick.
 */
#include "game/framework/Timer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"

void Timer::Schedule(engine::Component* owner, float delay, Task task) {
    if (owner == nullptr || !task || !owner->IsAlive() || !owner->gameObject->ActiveInHierarchy()) return;
    owner->StartRoutine(DoTask(std::move(task), delay));
}

void Timer::StopSchedule(engine::Component* owner) {
    // An inactive owner's routines have been stopped by its deactivation already.
    if (owner == nullptr || !owner->gameObject->ActiveInHierarchy()) return;
    owner->StopAllRoutines();
}

engine::Routine Timer::DoTask(Task task, float delay) {
    co_await engine::WaitForSeconds(delay);
    task();
}

bool Timer::Tick(float time) {
    currentTime += time;
    if (currentTime > alarmTime) {
        // The excess is dropped: with an alarm time of 1.0, a sum of 1.2 fires and counting
        // restarts at 0, not at 0.2.
        currentTime = 0.0f;
        return true;
    }
    return false;
}
