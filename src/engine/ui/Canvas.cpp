/*
 * Sizes the outermost canvases to the screen and lists them in drawing order. Both jobs rest on
 * CollectOutermost, which walks the loaded scenes; Awake fits a new canvas, and FitAll refits them
 * all to the current screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// Canvases at or below this object that have no canvas above them.
void CollectOutermost(GameObject& object, std::vector<Canvas*>& out) {
    if (object.IsDestroyQueued()) return;
    if (auto* canvas = object.GetComponent<Canvas>()) {
        out.push_back(canvas);
        // Stops at the first canvas on a branch, so nested ones are left out. Inactive objects are
        // still collected.
        return;
    }
    for (const auto& child : object.Children()) CollectOutermost(*child, out);
}

}  // namespace

Vector2 Canvas::CurrentSize() {
    const float height = kReferenceSize.y;
    // The height is fixed and the width follows the aspect: a 1080 by 2400 screen gives 1920 *
    // 1080 / 2400 = 864 units.
    return {Screen::height > 0 ? height * static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 0.0f, height};
}

void Canvas::FitToScreen() {
    const GameObject* parent = gameObject->Parent();
    // The search starts at the parent so that this canvas does not find itself.
    if (parent != nullptr && parent->GetComponentInParent<Canvas>() != nullptr) return;
    transform->anchorMin = transform->anchorMax = {0.5f, 0.5f};
    transform->pivot = {0.5f, 0.5f};
    transform->sizeDelta = CurrentSize();
    transform->localScale = {kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit};
    transform->anchoredPosition = {};
}

void Canvas::FitAll() {
    for (Canvas* canvas : InDrawOrder()) canvas->FitToScreen();
}

float Canvas::CanvasUnitsPerPixel() { return kReferenceSize.y / static_cast<float>(Screen::height); }

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) CollectOutermost(*root, canvases);
    }
    // A stable sort keeps canvases with equal sortingOrder in the order they were collected.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::Awake() { FitToScreen(); }

}  // namespace engine
