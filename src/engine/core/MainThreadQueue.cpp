#include "engine/core/MainThreadQueue.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Tasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> task) { Tasks().push_back(std::move(task)); }

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> due = std::exchange(Tasks(), {});
    for (auto& task : due) task();
}

bool MainThreadQueue::HasPending() { return !Tasks().empty(); }

void MainThreadQueue::Clear() { Tasks().clear(); }

}  // namespace engine
