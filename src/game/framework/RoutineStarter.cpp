/*
 * Gives each routine a new scene object to run on; a wrapper routine there awaits it to its end
 * and then destroys the object.
 */
#include "game/framework/RoutineStarter.h"

#include <utility>

void RoutineStarter::Start(engine::Routine routine) {
    engine::GameObject* holder = engine::GameObject::Create("routine");
    auto* starter = holder->AddComponent<RoutineStarter>();
    starter->StartRoutine(RunToEnd(std::move(routine), holder));
}

engine::Routine RoutineStarter::RunToEnd(engine::Routine routine, engine::Ref<engine::GameObject> holder) {
    co_await routine;
    if (engine::GameObject* object = holder.Get()) engine::Destroy(object);
}
