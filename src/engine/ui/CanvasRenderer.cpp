/*
 * Draws one frame by walking each active outermost canvas depth first, from the lowest
 * sortingOrder to the highest. Alpha is passed down as an argument and multiplied on the way,
 * while one DrawContext is shared by the whole walk. Clip rectangles are pushed and popped around
 * a masked object's children.
 */
#include "engine/ui/CanvasRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

constexpr Color kClearColor{0.11f, 0.11f, 0.12f, 1.0f};
// Below this inherited alpha a subtree is not drawn at all.
constexpr float kInvisibleAlpha = 0.001f;

Rect WorldToPixelBounds(const DrawContext& context, const Rect& world) {
    // World y grows upwards and pixel y downwards, so the top edge is y + height and the pixel
    // height comes out positive.
    const Vector2 topLeft = context.WorldToPixel({world.x, world.y + world.height});
    const Vector2 bottomRight = context.WorldToPixel({world.x + world.width, world.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void DrawObject(GameObject& object, DrawContext& context, float parentAlpha) {
    // ActiveSelf is enough here: the walk only descends through active objects, and Render has
    // checked the canvas's ancestors.
    if (!object.ActiveSelf() || object.IsDestroyQueued()) return;
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    const float alpha = group != nullptr && group->IsEnabled() ? group->CombineAlpha(parentAlpha) : parentAlpha;
    if (alpha < kInvisibleAlpha) return;

    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic == nullptr || !graphic->IsAlive() || !graphic->IsEnabled()) continue;
        // Set before each Draw because the context is shared with the rest of the walk.
        context.alpha = alpha;
        graphic->Draw(context);
    }

    const RectMask* mask = object.GetComponent<RectMask>();
    const bool clips = mask != nullptr && mask->IsEnabled();
    // Pushed after the object's own graphics, so the mask clips its children only. Nothing may
    // return between this and PopClip, or the clip would stay on for later objects.
    if (clips) context.GetRenderer().PushClip(WorldToPixelBounds(context, mask->WorldBounds()));
    for (const auto& child : object.Children()) DrawObject(*child, context, alpha);
    if (clips) context.GetRenderer().PopClip();
}

}  // namespace

bool CanvasRenderer::Render(Renderer& renderer) {
    renderer.BeginFrame(kClearColor);
    const Vector2 pixelCenter{static_cast<float>(renderer.Width()) * 0.5f, static_cast<float>(renderer.Height()) * 0.5f};
    DrawContext context(renderer, Camera::Main().PixelsPerWorldUnit(), pixelCenter);
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        // The ancestors of a nested outermost canvas must be active too.
        if (!canvas->IsEnabled() || !canvas->gameObject->ActiveInHierarchy()) continue;
        const GameObject* parent = canvas->gameObject->Parent();
        // Starts from the parent's alpha because DrawObject applies the canvas object's own group;
        // starting from the canvas itself would count a group of 0.5 twice, giving 0.25.
        DrawObject(*canvas->gameObject, context, parent != nullptr ? CanvasGroup::EffectiveAlpha(*parent) : 1.0f);
    }
    return renderer.EndFrame();
}

}  // namespace engine
