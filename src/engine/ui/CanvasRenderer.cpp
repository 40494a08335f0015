#include "engine/ui/CanvasRenderer.h"
// PLACEHOLDER: replaced by the ui implementation.
namespace engine {
void CanvasRenderer::Render(Renderer&) {}
}  // namespace engine
