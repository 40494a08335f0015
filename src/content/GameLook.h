#pragma once
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

// The game's look: its palette and the small builders every scene and template part uses, so that
// each sprite is loaded, sliced and tinted the same way everywhere.
class GameLook {
public:
    // Dark ink of letters and labels on light faces.
    static constexpr engine::Color kInk = engine::Color::Hex(0x2b1d52);
    // Light text on the purple background.
    static constexpr engine::Color kLight = engine::Color::Hex(0xffffff);
    static constexpr engine::Color kLightSoft = engine::Color::Hex(0xe4dcff);
    static constexpr engine::Color kGold = engine::Color::Hex(0xffd166);
    // The number on a count badge.
    static constexpr engine::Color kBadge = engine::Color::Hex(0xffffff);
    // A filled hint slot: honey, whatever word it belongs to.
    static constexpr engine::Color kSlotFilled = engine::Color::Hex(0xffcf5c);
    // The tiles' faces; neighbouring tiles never share one (see TileColour).
    static constexpr engine::Color kTileColours[] = {engine::Color::Hex(0xffc94d), engine::Color::Hex(0x1fcf98),
                                                     engine::Color::Hex(0x48c2f0), engine::Color::Hex(0xf2865e),
                                                     engine::Color::Hex(0xb37cff)};
    static constexpr int kTileColourCount = static_cast<int>(std::size(kTileColours));

    // The header band along the top of every screen: from the top edge, its height, and the side
    // margin of the screens' bands.
    static constexpr float kHeaderTop = 30.0f;
    static constexpr float kHeaderHeight = 140.0f;
    static constexpr float kMargin = 24.0f;
    static constexpr float kHeaderBottom = kHeaderTop + kHeaderHeight;

    // The face colour of the tile at grid cell (x, y): x + 2y modulo 5 differs between any two
    // cells that touch (up and down differ by 2, the side cells by 1 or 3).
    static engine::Color TileColour(int x, int y);

    // "art/game/<name>", with its nine-slice border set where the art has one.
    static std::shared_ptr<engine::Sprite> Art(const std::string& name);
    // Any art by resource path, with its nine-slice border when it is stretched art.
    static std::shared_ptr<engine::Sprite> LoadArt(const std::string& path);

    // A child image filling nothing yet (callers size it), not catching touches unless asked.
    static engine::Image* AddImage(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Color color = engine::Color::White(), bool raycastTarget = false);
    // A band across the top of parent: top units below its top edge, height high, margin from each side.
    static void PlaceBand(engine::RectTransform* rect, float top, float height, float margin);
    // A box of size centred centre units below its parent's top edge, x from the middle.
    static void PlaceFromTop(engine::RectTransform* rect, float x, float centre, engine::Vector2 size);
    // The screen's header band with its bar.
    static engine::Image* AddHeader(engine::GameObject* screen);
    // An animation on go that plays clip when asked (not when enabled).
    static engine::Animation* AddAnimation(engine::GameObject* go, engine::AnimationClip clip);
    // A burst of particles: how many, and how each starts; every particle fades out over its life.
    struct Burst {
        std::shared_ptr<engine::Sprite> sprite;
        size_t count = 10;
        engine::ParticleRange lifetime{1.0f, 1.0f};
        engine::ParticleRange speed{100.0f, 100.0f};
        engine::ParticleRange size{20.0f, 20.0f};
        engine::ParticleRange rotation{0.0f, 0.0f};
        float angularVelocity = 0.0f;
        float sizeAtEnd = 1.0f;
        float arc = 360.0f;
        float radius = 0.0f;
        float gravity = 0.0f;
        engine::Color colour = engine::Color::White();
    };
    // A particle system that throws the burst within a short emission and stops; it plays when
    // asked (not when enabled).
    static engine::ParticleSystem* AddBurst(engine::GameObject* parent, const std::string& name, const Burst& burst);
    // A child text in the bundled bold font, not catching touches.
    static engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& content, float size,
                                 engine::Color color);
};
