#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class ObjectPool;

// Marks a copy made by an ObjectPool and remembers whether it is waiting in its pool.
class PoolObject final : public engine::Component {
public:
    bool isInPool = false;
    ObjectPool* pool = nullptr;  // cleared when the pool goes away
    engine::Ref<engine::CanvasGroup> opacityGroup;  // set only for OpacityGroup pools
};
