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

std::vector<Image::Piece> Image::SlicedPieces(const Rect& rect) const {
    const Vector2 native = sprite->NativeSize();
    float left = sprite->borderLeft * pixelsPerUnitMultiplier;
    float right = sprite->borderRight * pixelsPerUnitMultiplier;
    float bottom = sprite->borderBottom * pixelsPerUnitMultiplier;
    float top = sprite->borderTop * pixelsPerUnitMultiplier;
    FitBorders(rect.width, left, right);
    FitBorders(rect.height, bottom, top);

    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const float us[4] = {0.0f, sprite->borderLeft / native.x, 1.0f - sprite->borderRight / native.x, 1.0f};
    // v runs downwards from the texture's top, so the bottom row of the rectangle is v = 1.
    const float vs[4] = {1.0f, 1.0f - sprite->borderBottom / native.y, sprite->borderTop / native.y, 0.0f};

    std::vector<Piece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect local{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (local.width <= 0.0f || local.height <= 0.0f) continue;
            pieces.push_back({local, {us[column], vs[row + 1]}, {us[column + 1], vs[row]}});
        }
    }
    return pieces;
}

void Image::Draw(DrawContext& context) {
    const Affine localToWorld = transform->LocalToWorld();
    const Vector2 pixelsPerUnit{localToWorld.ScaleX() * context.PixelsPerWorldUnit(),
                                localToWorld.ScaleY() * context.PixelsPerWorldUnit()};
    const Rect rect = PictureRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;

    Renderer& renderer = context.GetRenderer();
    TextureRef texture;
    std::vector<Piece> pieces;
    const bool sliced = sprite != nullptr && sprite->HasBorder() && sprite->NativeSize().x > 0.0f &&
                        sprite->NativeSize().y > 0.0f;
    if (sliced) {
        // Rasterised so that one native unit covers as many pixels as its border does on screen.
        const Vector2 size = sprite->NativeSize() * pixelsPerUnitMultiplier;
        texture = renderer.SpriteTexture(*sprite, PixelCount(size.x * pixelsPerUnit.x), PixelCount(size.y * pixelsPerUnit.y));
        pieces = SlicedPieces(rect);
    } else {
        if (sprite != nullptr) {
            texture = renderer.SpriteTexture(*sprite, PixelCount(rect.width * pixelsPerUnit.x), PixelCount(rect.height * pixelsPerUnit.y));
        }
        pieces.push_back({rect, {0.0f, 0.0f}, {1.0f, 1.0f}});
    }
    if (sprite != nullptr && !texture) return;

    const Color drawColor = DrawColor(context);
    const float fillEnd = rect.x + rect.width * std::clamp(fillAmount, 0.0f, 1.0f);
    for (Piece& piece : pieces) {
        const float pieceEnd = piece.local.x + piece.local.width;
        if (piece.local.x >= fillEnd) continue;
        if (pieceEnd > fillEnd) {
            const float kept = (fillEnd - piece.local.x) / piece.local.width;
            piece.uvMax.x = piece.uvMin.x + (piece.uvMax.x - piece.uvMin.x) * kept;
            piece.local.width = fillEnd - piece.local.x;
        }
        Vector2 corners[4];
        context.RectToPixels(localToWorld, piece.local, corners);
        renderer.DrawQuad(texture, corners, piece.uvMin, piece.uvMax, drawColor);
    }
}

}  // namespace engine
