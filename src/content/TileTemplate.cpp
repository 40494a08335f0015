#include "content/TileTemplate.h"

#include <utility>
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

engine::AnimationClip AppearClip() {
    engine::AnimationClip clip("appear");
    const std::vector<engine::Keyframe> keys{{0.0f, 0.0f, true}, {0.16f, 1.12f, true}, {0.26f, 1.0f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, keys);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, keys);
    return clip;
}

engine::AnimationClip ShakeClip() {
    engine::AnimationClip clip("shake");
    clip.AddCurve(engine::AnimatedProperty::RotationZ,
                  {{0.0f, 0.0f}, {0.05f, -9.0f}, {0.1f, 9.0f}, {0.15f, -7.0f}, {0.2f, 6.0f}, {0.25f, -3.0f}, {0.3f, 0.0f}});
    clip.AddCurve(engine::AnimatedProperty::AnchoredPositionX,
                  {{0.0f, 0.0f}, {0.05f, -6.0f}, {0.1f, 6.0f}, {0.15f, -4.0f}, {0.2f, 4.0f}, {0.3f, 0.0f}});
    return clip;
}

engine::Animation* AddAnimation(engine::GameObject* go, engine::AnimationClip clip) {
    auto* animation = go->AddComponent<engine::Animation>();
    animation->defaultClip = clip.Name();
    animation->playAutomatically = false;
    animation->AddClip(std::move(clip));
    return animation;
}

}  // namespace

engine::Prefab TileTemplate::Make() {
    return engine::Prefab("Lexicomb", [](engine::GameObject& root) { Build(root, LayerTemplate::TileSize(), GameLook::kTileColours[0]); });
}

void TileTemplate::Build(engine::GameObject& root, engine::Vector2 size, engine::Color face) {
    root.transform->sizeDelta = size;
    auto* tile = root.AddComponent<LexicombObj>();
    root.AddComponent<CurveMove>()->speed = kFlightSpeed;
    tile->appearAnimation = AddAnimation(&root, AppearClip());

    // The block catches the touches for the board behind it; the letter rides on it.
    engine::Image* block = GameLook::AddImage(&root, "Block", GameLook::Art("tile"), face, true);
    block->transform->sizeDelta = size;
    tile->lexicombBKGObj = AddAnimation(block->gameObject, ShakeClip());

    engine::Image* letter = GameLook::AddImage(block->gameObject, "Letter", nullptr);
    letter->transform->sizeDelta = {size.y * kLetterFill, size.y * kLetterFill};
    letter->transform->anchoredPosition = {0.0f, size.y * kFaceLift};
    letter->preserveAspect = true;
    tile->wordImage = letter;
}
