/*
 * Makes a tinted panel image, places it as a band and returns it inactive, so whoever shows the
 * toast must activate it.
 */
#include "content/ToastLook.h"

#include "content/GameLook.h"

namespace {

constexpr engine::Color kPanel = engine::Color::Hex(0x2b1d52);

}  // namespace

engine::Image* ToastLook::AddPanel(engine::GameObject* parent, float top, float height) {
    engine::Image* panel = GameLook::AddImage(parent, "Panel", GameLook::Art("board_panel"), kPanel);
    GameLook::PlaceBand(panel->transform, top, height, kMargin);
    panel->gameObject->SetActive(false);
    return panel;
}
