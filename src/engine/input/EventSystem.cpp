#include "engine/input/EventSystem.h"
// PLACEHOLDER: replaced by the input implementation.
namespace engine {
void EventSystem::Process() {}
}  // namespace engine
