#pragma once
#include <string>

#include "content/GameLook.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Popup;

// The look of the game's small dialogs (free coins, the coin shop, the store's purchase dialog):
// a veil over the screen that keeps touches off what lies under it, a rounded panel of a fixed
// size, and labelled pill buttons placed from the panel's middle.
class DialogLook {
public:
    static constexpr engine::Color kVeil = engine::Color::Hex(0x140b2e, 0.6f);
    static constexpr engine::Color kPanel = engine::Color::Hex(0x6a4bc4);
    static constexpr engine::Color kGreen = engine::Color::Hex(0x1fcf98);
    static constexpr engine::Color kOrange = engine::Color::Hex(0xf2865e);
    static constexpr engine::Color kBlue = engine::Color::Hex(0x48c2f0);
    static constexpr float kPanelWidth = 880.0f;
    static constexpr float kAnimDuration = 0.25f;

    // A full-screen object under parent with its veil and an opacity group, inactive.
    static engine::GameObject* AddRoot(engine::GameObject* parent, const std::string& name);
    // The panel in the middle, height high, clear of the notch and scaled down on narrow screens.
    static engine::Image* AddPanel(engine::GameObject* root, float height, engine::Color colour);
    // A text of size at position (from the panel's middle), width wide.
    static engine::Text* AddLabel(engine::GameObject* panel, const std::string& name, const std::string& text, float size,
                                  engine::Color colour, engine::Vector2 position, float width = kPanelWidth);
    // A pill button with a centred label; the sound plays as a touch goes down.
    static engine::Button* AddButton(engine::GameObject* panel, const std::string& name, const std::string& label, engine::Color colour,
                                     engine::Vector2 size, engine::Vector2 position, engine::Color labelColour = GameLook::kLight);
    // The button's label.
    static engine::Text* Label(engine::Button& button);
    // The popup zooms its panel in, like the win popup.
    static void SetZoom(Popup& popup, engine::Image& panel);
};
