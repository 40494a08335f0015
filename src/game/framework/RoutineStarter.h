#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Runs a routine on a scene object of its own, so that it does not stop when whoever started it
// is deactivated. The object is destroyed when the routine ends.
class RoutineStarter final : public engine::Component {
public:
    using engine::Component::Start;  // the lifecycle hook stays visible beside the static Start
    static void Start(engine::Routine routine);

private:
    static engine::Routine RunToEnd(engine::Routine routine, engine::Ref<engine::GameObject> holder);
};
