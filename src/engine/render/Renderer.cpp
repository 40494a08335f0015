#include "engine/render/Renderer.h"
// PLACEHOLDER: replaced by the render implementation.
namespace engine {
struct Renderer::Impl {};
Renderer::Renderer(const RendererConfig&) {}
Renderer::~Renderer() = default;
Renderer* Renderer::Current() { return nullptr; }
bool Renderer::Ok() const { return false; }
void Renderer::Resize(int, int) {}
}  // namespace engine
