#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace engine {

bool Graphic::HitTest(Vector2 world) const { return transform->ContainsWorldPoint(world); }

}  // namespace engine
