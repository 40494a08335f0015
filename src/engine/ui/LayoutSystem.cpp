#include "engine/ui/LayoutSystem.h"
// PLACEHOLDER: replaced by the ui implementation.
namespace engine {
void LayoutSystem::Run() {}
void LayoutSystem::ForceRebuildLayoutImmediate(RectTransform&) {}
}  // namespace engine
