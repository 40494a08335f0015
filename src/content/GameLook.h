#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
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
    static constexpr int kTileColourCount = 5;

    // The face colour of the tile at grid cell (x, y): x + 2y modulo 5 differs between any two
    // cells that touch (up and down differ by 2, the side cells by 1 or 3).
    static engine::Color TileColour(int x, int y);

    // "art/game/<name>", with its nine-slice border set where the art has one.
    static std::shared_ptr<engine::Sprite> Art(const std::string& name);
    // The scale at which content this wide fits across the canvas at the current screen size; 1
    // when it fits as it is.
    static float FitToWidth(float width);
    // Any art by resource path, with its nine-slice border when it is stretched art.
    static std::shared_ptr<engine::Sprite> LoadArt(const std::string& path);

    // A child image filling nothing yet (callers size it), not catching touches unless asked.
    static engine::Image* AddImage(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Color color = engine::Color::White(), bool raycastTarget = false);
    // A child text in the bundled bold font, not catching touches.
    static engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& content, float size,
                                 engine::Color color);
};
