/*
 * Creates and configures the basic pieces that screens are built from: sprites with their slice
 * borders, images, texts, bands, particle bursts and animations. Sprites from Art pass through
 * LoadArt, which looks the path up in a fixed border table. The Add functions create a child
 * object or add to a given one and return the new component, which the caller then sizes, places
 * or adjusts further.
 */
#include "content/GameLook.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/io/Resources.h"
#include "game/hints/UIParticleSystem.h"

namespace {

// Nine-slice insets of the stretched art, in its own units: left, bottom, right, top.
struct Border {
    float left, bottom, right, top;
};

// Keys are full resource paths, not the short names Art takes. Stretched art that is not listed
// here keeps whatever border its sprite was loaded with.
const std::map<std::string, Border>& Borders() {
    static const std::map<std::string, Border> borders{
        {"art/game/board_panel", {48, 48, 48, 48}},  {"art/game/header_bar", {48, 48, 48, 48}},
        {"art/game/gold_frame", {32, 36, 32, 34}},   {"art/game/slot", {20, 20, 20, 20}},
        {"art/game/slot_filled", {22, 22, 22, 22}},  {"art/menu/play_button", {64, 64, 64, 64}},
        {"art/menu/pack_row", {56, 56, 56, 56}},     {"art/menu/level_button", {40, 40, 40, 40}},
        {"art/menu/settings_panel", {36, 44, 36, 36}}, {"art/ui/bar", {22, 22, 22, 22}},
    };
    return borders;
}

}  // namespace

// Cell (3, 4) gives 3 + 8 = 11, and 11 % 5 = 1, the second colour. x + 2y must not be negative,
// because % would then yield a negative index.
engine::Color GameLook::TileColour(int x, int y) { return kTileColours[(x + 2 * y) % kTileColourCount]; }

std::shared_ptr<engine::Sprite> GameLook::Art(const std::string& name) { return LoadArt("art/game/" + name); }

std::shared_ptr<engine::Sprite> GameLook::LoadArt(const std::string& path) {
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::LoadSprite(path);
    // A sprite that failed to load skips the border and is returned as null.
    if (const auto border = Borders().find(path); sprite && border != Borders().end()) {
        sprite->borderLeft = border->second.left;
        sprite->borderBottom = border->second.bottom;
        sprite->borderRight = border->second.right;
        sprite->borderTop = border->second.top;
    }
    return sprite;
}

engine::Image* GameLook::AddImage(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Color color, bool raycastTarget) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* image = go->AddComponent<engine::Image>();
    // May be null: the bonus jar and the words' viewport pass no sprite and a fully transparent
    // colour to get a bare touch area.
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Text* GameLook::AddText(engine::GameObject* parent, const std::string& name, const std::string& content, float size,
                                engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* text = go->AddComponent<engine::Text>();
    text->text = content;
    text->fontSize = size;
    text->color = color;
    // Both defaults suit short labels; a caller that needs taps or several lines switches them on
    // afterwards.
    text->raycastTarget = false;
    text->wrap = false;
    return text;
}

void GameLook::PlaceBand(engine::RectTransform* rect, float top, float height, float margin) {
    rect->anchorMin = {0.0f, 1.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    // The anchors span the parent's width, so the x size is relative to it: a margin of 24 gives
    // -48, and a parent 1000 wide gets a band of 952.
    rect->sizeDelta = {-2.0f * margin, height};
    rect->anchoredPosition = {0.0f, -top};
}

void GameLook::PlaceFromTop(engine::RectTransform* rect, float x, float centre, engine::Vector2 size) {
    rect->SetAnchor({0.5f, 1.0f}, size);
    // Positions grow upwards, so a distance down from the top edge is negated.
    rect->anchoredPosition = {x, -centre};
}

engine::Image* GameLook::AddHeader(engine::GameObject* screen) {
    engine::Image* bar = AddImage(screen, "Header", Art("header_bar"));
    // With the shared constants the band covers 30 to 170 below the screen's top, ending at
    // kHeaderBottom.
    PlaceBand(bar->transform, kHeaderTop, kHeaderHeight, kMargin);
    return bar;
}

engine::ParticleSystem* GameLook::AddBurst(engine::GameObject* parent, const std::string& name, const Burst& burst) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform->sizeDelta = {0.0f, 0.0f};
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->raycastTarget = false;
    particles->playOnAwake = false;
    particles->loop = false;
    particles->maxParticles = burst.count;
    particles->duration = 0.2f;
    // Spreads the whole count over the emission time: 18 particles in 0.2 seconds is a rate of 90.
    // The cap above equals the count, so a lifetime shorter than the emission would free room for
    // more, while a longer one keeps the burst to the count.
    particles->rateOverTime = static_cast<float>(burst.count) / particles->duration;
    particles->startLifetime = burst.lifetime;
    particles->startSpeed = burst.speed;
    particles->startSize = burst.size;
    particles->startRotation = burst.rotation;
    particles->angularVelocity = burst.angularVelocity;
    particles->sizeOverLifetimeEnd = burst.sizeAtEnd;
    particles->shapeArc = burst.arc;
    particles->shapeRadius = burst.radius;
    particles->gravity = burst.gravity;
    particles->startColor = burst.colour;
    particles->colorOverLifetimeEnd = engine::Color::White().WithAlpha(0.0f);
    // The picture goes to this companion component, not to the particle system itself.
    go->AddComponent<UIParticleSystem>()->particleSprite = burst.sprite;
    return particles;
}

engine::Animation* GameLook::AddAnimation(engine::GameObject* go, engine::AnimationClip clip) {
    auto* animation = go->AddComponent<engine::Animation>();
    // The name has to be read before the clip is moved into the animation below; it marks that
    // clip as the default one.
    animation->defaultClip = clip.Name();
    animation->playAutomatically = false;
    animation->AddClip(std::move(clip));
    return animation;
}
