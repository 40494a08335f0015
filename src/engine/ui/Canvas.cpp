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
        return;
    }
    for (const auto& child : object.Children()) CollectOutermost(*child, out);
}

}  // namespace

Vector2 Canvas::SizeOnScreen(int pixelWidth, int pixelHeight) {
    const float height = kReferenceSize.y;
    return {pixelHeight > 0 ? height * static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 0.0f, height};
}

Vector2 Canvas::CurrentSize() { return SizeOnScreen(Screen::width, Screen::height); }

void Canvas::FitToScreen(int pixelWidth, int pixelHeight) {
    transform->anchorMin = transform->anchorMax = {0.5f, 0.5f};
    transform->pivot = {0.5f, 0.5f};
    transform->sizeDelta = SizeOnScreen(pixelWidth, pixelHeight);
    transform->localScale = {kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit};
    transform->anchoredPosition = {};
}

void Canvas::FitAll() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true)) canvas->FitToScreen(Screen::width, Screen::height);
}

float Canvas::CanvasUnitsPerPixel() { return kReferenceSize.y / static_cast<float>(Screen::height); }

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->Roots()) CollectOutermost(*root, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void Canvas::Awake() { FitToScreen(Screen::width, Screen::height); }

}  // namespace engine
