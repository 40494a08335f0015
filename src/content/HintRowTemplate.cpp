/*
 * Makes the prefab for a hint row: a root of fixed size whose layout centres whatever children are
 * put under it, kWordSpacing apart.
 */
#include "content/HintRowTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"

engine::Prefab HintRowTemplate::Make() {
    return engine::Prefab("HintRow", [](engine::GameObject& root) {
        root.transform->sizeDelta = {1000.0f, kHeight};
        auto* layout = root.AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = kWordSpacing;
        layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    });
}
