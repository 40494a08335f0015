/*
 * Keeps posted tasks in one process-wide list, which RunPending takes over whole before running
 * it.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> task) {
    // Empty functions are dropped here, since calling one would throw.
    if (task) Pending().push_back(std::move(task));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    // Swapping first means a task that posts grows the shared list, not the vector being iterated.
    batch.swap(Pending());
    for (std::function<void()>& task : batch) task();
}

bool MainThreadQueue::HasPending() { return !Pending().empty(); }

void MainThreadQueue::Clear() { Pending().clear(); }

}  // namespace engine
