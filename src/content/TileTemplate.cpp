/*
 * Builds a tile as two nested objects, so that two animations can run without writing to the same
 * transform. The root carries the flight and the appear scaling; the block under it carries the
 * shake, and the letter moves with the block. Build also stores the live and waiting colour pairs
 * on the tile.
 */
#include "content/TileTemplate.h"

#include <vector>

#include "content/GameLook.h"
#include "content/LayerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "game/core/LexicombObj.h"
#include "game/hints/CurveMove.h"

namespace {

// The letter picture against the tile's height, and the face centre's lift in the art (3 of 104).
constexpr float kLetterFill = 0.66f;
constexpr float kFaceLift = 3.0f / 104.0f;
// A waiting layer's tiles: their faces drained towards the tray's lavender, their letters gone.
constexpr engine::Color kWaitingFace = engine::Color::Hex(0x9a92c4);
// The waiting face goes 78% of the way to the lavender, so 22% of the tile's own colour still
// shows.
constexpr float kWaitingDrain = 0.78f;

engine::AnimationClip AppearClip() {
    engine::AnimationClip clip("appear");
    const std::vector<engine::Keyframe> keys{{0.0f, 0.0f, true}, {0.16f, 1.12f, true}, {0.26f, 1.0f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, keys);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, keys);
    return clip;
}

// The swings alternate and shrink, and both curves end at zero, so the block comes back to its
// rest pose after 0.34 s.
engine::AnimationClip ShakeClip() {
    engine::AnimationClip clip("shake");
    clip.AddCurve(engine::AnimatedProperty::RotationZ,
                  {{0.0f, 0.0f}, {0.05f, -13.0f}, {0.11f, 12.0f}, {0.17f, -9.0f}, {0.23f, 6.0f}, {0.29f, -3.0f}, {0.34f, 0.0f}});
    clip.AddCurve(engine::AnimatedProperty::AnchoredPositionX,
                  {{0.0f, 0.0f}, {0.05f, -9.0f}, {0.11f, 8.0f}, {0.17f, -6.0f}, {0.23f, 4.0f}, {0.34f, 0.0f}});
    return clip;
}

}  // namespace

engine::Prefab TileTemplate::Make() {
    return engine::Prefab("Lexicomb", [](engine::GameObject& root) { Build(root, LayerTemplate::TileSize(), GameLook::kTileColours[0]); });
}

void TileTemplate::Build(engine::GameObject& root, engine::Vector2 size, engine::Color face) {
    root.transform->sizeDelta = size;
    auto* tile = root.AddComponent<LexicombObj>();
    root.AddComponent<CurveMove>()->speed = kFlightSpeed;
    tile->appearAnimation = GameLook::AddAnimation(&root, AppearClip());

    // The block catches the touches for the board behind it; the letter rides on it.
    engine::Image* block = GameLook::AddImage(&root, "Block", GameLook::Art("tile"), face, true);
    block->transform->sizeDelta = size;
    tile->lexicombBKGObj = GameLook::AddAnimation(block->gameObject, ShakeClip());

    engine::Image* letter = GameLook::AddImage(block->gameObject, "Letter", nullptr);
    // The letter is sized by the tile's height alone: a tile 104 high gets a square of 68.64,
    // raised by 3 to the centre of the drawn face.
    letter->transform->sizeDelta = {size.y * kLetterFill, size.y * kLetterFill};
    letter->transform->anchoredPosition = {0.0f, size.y * kFaceLift};
    letter->preserveAspect = true;
    tile->wordImage = letter;

    tile->liveLook = {face, engine::Color::White()};
    tile->waitingLook = {engine::Color::Lerp(face, kWaitingFace, kWaitingDrain), engine::Color::Clear()};
}
