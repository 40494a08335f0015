#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DrawContext.h"

namespace engine {
namespace {

int PixelCount(float pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); }

// Shrinks two opposite borders proportionally when together they exceed the span.
void FitBorders(float span, float& first, float& second) {
    const float total = first + second;
    if (total > span && total > 0.0f) {
        const float k = std::max(span, 0.0f) / total;
        first *= k;
        second *= k;
    }
}

}  // namespace

Rect Image::PictureRect() const {
    const Rect rect = transform->GetRect();
    if (!preserveAspect || sprite == nullptr) return rect;
    const Vector2 native = sprite->NativeSize();
    if (native.x <= 0.0f || native.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float scale = std::min(rect.width / native.x, rect.height / native.y);
    const Vector2 size = native * scale;
    const Vector2 center = rect.Center();
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Image::Slices Image::NineSlices(const Rect& rect) const {
    const Vector2 native = sprite->NativeSize();
    float left = sprite->borderLeft * pixelsPerUnitMultiplier;
    float right = sprite->borderRight * pixelsPerUnitMultiplier;
    float bottom = sprite->borderBottom * pixelsPerUnitMultiplier;
    float top = sprite->borderTop * pixelsPerUnitMultiplier;
    FitBorders(rect.width, left, right);
    FitBorders(rect.height, bottom, top);
    return {{rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width},
            {0.0f, sprite->borderLeft / native.x, 1.0f - sprite->borderRight / native.x, 1.0f},
            {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height},
            {1.0f, 1.0f - sprite->borderBottom / native.y, sprite->borderTop / native.y, 0.0f}};
}

void Image::Draw(DrawContext& context) {
    const Affine localToWorld = transform->LocalToWorld();
    const Vector2 pixelsPerUnit{localToWorld.ScaleX() * context.PixelsPerWorldUnit(),
                                localToWorld.ScaleY() * context.PixelsPerWorldUnit()};
    const Rect rect = PictureRect();
    const Color drawColor = DrawColor(context);
    // An invisible image (a touch area) only catches touches.
    if (rect.width <= 0.0f || rect.height <= 0.0f || drawColor.a <= 0.0f) return;

    // Unrotated, edges are snapped to whole pixels (below).
    const bool upright = std::fabs(localToWorld.b) <= 1e-4f * std::fabs(localToWorld.a) &&
                         std::fabs(localToWorld.c) <= 1e-4f * std::fabs(localToWorld.d);
    Renderer& renderer = context.GetRenderer();
    TextureRef texture;
    Slices slices;
    const bool sliced = sprite != nullptr && sprite->HasBorder() && sprite->NativeSize().x > 0.0f &&
                        sprite->NativeSize().y > 0.0f;
    if (sliced) {
        // Rasterised so that one native unit covers as many pixels as its border does on screen,
        // rounded so that the wider border of each axis is whole texels: the pieces then part
        // between texels and none takes a texel blended with its neighbour's colour.
        const auto texelsPerUnit = [](float pixelsPerNative, float first, float second) {
            const float border = std::max(first, second);
            return border > 0.0f ? std::max(1.0f, std::round(border * pixelsPerNative)) / border : pixelsPerNative;
        };
        const Vector2 native = sprite->NativeSize();
        const float x = texelsPerUnit(pixelsPerUnitMultiplier * pixelsPerUnit.x, sprite->borderLeft, sprite->borderRight);
        const float y = texelsPerUnit(pixelsPerUnitMultiplier * pixelsPerUnit.y, sprite->borderBottom, sprite->borderTop);
        texture = renderer.SpriteTexture(*sprite, PixelCount(native.x * x), PixelCount(native.y * y));
        slices = NineSlices(rect);
    } else {
        if (sprite != nullptr) {
            // Rasterised at the size the copy covers: between the snapped edges when upright, 1:1.
            Vector2 pixels{rect.width * pixelsPerUnit.x, rect.height * pixelsPerUnit.y};
            if (upright) {
                const Vector2 a = context.WorldToPixel(localToWorld.Apply({rect.x, rect.y}));
                const Vector2 b = context.WorldToPixel(localToWorld.Apply({rect.x + rect.width, rect.y + rect.height}));
                pixels = {std::fabs(std::round(b.x) - std::round(a.x)), std::fabs(std::round(b.y) - std::round(a.y))};
            }
            texture = renderer.SpriteTexture(*sprite, PixelCount(pixels.x), PixelCount(pixels.y));
        }
        slices = {{rect.x, rect.x + rect.width}, {0.0f, 1.0f}, {rect.y, rect.y + rect.height}, {1.0f, 0.0f}};
    }
    if (sprite != nullptr && !texture) return;

    // The fill crops the columns at its end.
    const float fillEnd = rect.x + rect.width * std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillEnd <= rect.x) return;
    for (size_t i = 1; i < slices.xs.size(); ++i) {
        if (slices.xs[i] <= fillEnd) continue;
        const float span = slices.xs[i] - slices.xs[i - 1];
        const float kept = span > 0.0f ? (fillEnd - slices.xs[i - 1]) / span : 0.0f;
        slices.us[i] = slices.us[i - 1] + (slices.us[i] - slices.us[i - 1]) * kept;
        slices.xs[i] = fillEnd;
        slices.xs.resize(i + 1);
        slices.us.resize(i + 1);
        break;
    }

    // Every edge goes to pixels once and neighbouring pieces share it. Unrotated, the edges are
    // whole pixels, so that the pieces meet without a gap or an overlap at any scale.
    const size_t columns = slices.xs.size();
    const size_t rows = slices.ys.size();
    std::vector<Vector2> points(columns * rows);
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            Vector2& point = points[row * columns + column];
            if (upright) {
                point = {std::round(context.WorldToPixel(localToWorld.Apply({slices.xs[column], slices.ys[0]})).x),
                         std::round(context.WorldToPixel(localToWorld.Apply({slices.xs[0], slices.ys[row]})).y)};
            } else {
                point = context.WorldToPixel(localToWorld.Apply({slices.xs[column], slices.ys[row]}));
            }
        }
    }

    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            if (slices.xs[column + 1] <= slices.xs[column] || slices.ys[row + 1] <= slices.ys[row]) continue;
            const Vector2 corners[4] = {points[row * columns + column], points[(row + 1) * columns + column],
                                        points[(row + 1) * columns + column + 1], points[row * columns + column + 1]};
            renderer.DrawQuad(texture, corners, {slices.us[column], slices.vs[row + 1]},
                              {slices.us[column + 1], slices.vs[row]}, drawColor);
        }
    }
}

}  // namespace engine
