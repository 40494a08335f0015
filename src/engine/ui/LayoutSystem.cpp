#include "engine/ui/LayoutSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

bool TakesPart(const GameObject& object) { return object.ActiveSelf() && !object.IsDestroyQueued(); }

template <class T>
T* ActiveComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

// Children first: a fitter's preferred size adds up its children's final sizes.
void FitSizes(GameObject& object) {
    for (const auto& child : object.Children()) {
        if (TakesPart(*child)) FitSizes(*child);
    }
    if (auto* fitter = ActiveComponent<ContentSizeFitter>(object)) fitter->Fit();
}

// Parents first: a group places its children inside its final rectangle, then they place theirs.
void ArrangeChildren(GameObject& object) {
    if (auto* group = ActiveComponent<LayoutGroup>(object)) group->Arrange();
    for (const auto& child : object.Children()) {
        if (TakesPart(*child)) ArrangeChildren(*child);
    }
}

void Rebuild(GameObject& root) {
    FitSizes(root);
    ArrangeChildren(root);
}

}  // namespace

void LayoutSystem::Run() {
    Canvas::FitAll();
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            if (TakesPart(*root)) Rebuild(*root);
        }
    }
}

void LayoutSystem::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(*root.gameObject); }

}  // namespace engine
