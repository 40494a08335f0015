/*
 * Builds the notice as a hidden object under the game screen and puts the component that controls
 * it on the screen itself. The veil comes first, then the panel with its contents, so the panel
 * draws over the veil. The back button calls the component. The root is switched off once
 * everything is in place.
 */
#include "content/UnplayableLevelNoticeBuilder.h"

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/screens/UnplayableLevelNotice.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kVeil = Color::Hex(0x140b2e, 0.6f);
const Color kPanel = Color::Hex(0x6a4bc4);
const Color kBack = Color::Hex(0x1fcf98);
constexpr engine::Vector2 kPanelSize{880.0f, 720.0f};
// The panel's centre, from the screen's top edge: over the middle of the board.
constexpr float kPanelCentre = 1060.0f;
constexpr engine::Vector2 kTileSize{190.0f, 166.0f};
constexpr engine::Vector2 kButtonSize{540.0f, 144.0f};

// A child text across the panel, its centre y from the panel's middle.
void AddLine(GameObject* panel, const char* name, const char* text, float size, Color colour, float y, float height) {
    engine::Text* line = GameLook::AddText(panel, name, text, size, colour);
    line->transform->SetAnchor({0.5f, 0.5f}, {kPanelSize.x - 80.0f, height});
    line->transform->anchoredPosition = {0.0f, y};
}

}  // namespace

UnplayableLevelNotice* UnplayableLevelNoticeBuilder::Build(GameObject* screen) {
    GameObject* root = GameObject::Create("UnplayableLevel", screen);
    // The top inset keeps the veil off the header, so the header's buttons still get their
    // touches.
    root->transform->Stretch(0.0f, 0.0f, 0.0f, GameLook::kHeaderBottom);
    // The component goes on the screen, not on the root, because the root starts inactive and the
    // component has to stay active to show it.
    auto* notice = screen->AddComponent<UnplayableLevelNotice>();
    notice->notice = root;
    // The veil keeps touches off the locked boosters.
    GameLook::AddImage(root, "Veil", nullptr, kVeil, true)->transform->Stretch();

    engine::Image* panel = GameLook::AddImage(root, "Panel", MenuLook::Art("level_button"), kPanel);
    // The centre is measured from the screen's top but the root begins at the header's bottom, so
    // that offset is taken off.
    GameLook::PlaceFromTop(panel->transform, 0.0f, kPanelCentre - GameLook::kHeaderBottom, kPanelSize);
    engine::Image* tile = GameLook::AddImage(panel->gameObject, "Tile", GameLook::Art("tile"), GameLook::kTileColours[3]);
    tile->transform->SetAnchor({0.5f, 0.5f}, kTileSize);
    // Heights from the panel's middle, which is 360 from either edge: the tile spans 127 to 293,
    // the title 5 to 95, the reason -115 to -5 and the button -312 to -168, so nothing overlaps.
    tile->transform->anchoredPosition = {0.0f, 210.0f};
    engine::Text* mark = GameLook::AddText(tile->gameObject, "Mark", "?", 120.0f, GameLook::kInk);
    mark->transform->Stretch(0.0f, 0.0f, 8.0f, 0.0f);
    AddLine(panel->gameObject, "Title", "This level can't be played", 64.0f, GameLook::kGold, 50.0f, 90.0f);
    AddLine(panel->gameObject, "Reason", "Its words could not be read.\nYour progress is safe.", 40.0f, GameLook::kLight, -60.0f, 110.0f);

    engine::Button* back = MenuLook::AddButton(panel->gameObject, "BackToMenu", MenuLook::Art("level_button"), kButtonSize, kBack);
    back->transform->SetAnchor({0.5f, 0.5f}, kButtonSize);
    back->transform->anchoredPosition = {0.0f, -240.0f};
    engine::Text* label = GameLook::AddText(back->gameObject, "Label", "Back to menu", 54.0f, GameLook::kLight);
    label->transform->Stretch(0.0f, 0.0f, 6.0f, 0.0f);
    back->onClick.Add(notice, &UnplayableLevelNotice::OnEventBack);
    root->SetActive(false);
    return notice;
}
