#include "content/SettingsPanelBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/SoundButton.h"

using engine::GameObject;

namespace {

// The gear: its drawn size in a finger-sized hit square, centred this far from the header's left edge.
constexpr float kGearHit = 140.0f;
constexpr float kGearSize = 108.0f;
constexpr float kGearX = 80.0f;
// The column: a panel hanging a little below the header, one cell per button, each cell the
// button's hit area with a round face in its middle.
constexpr engine::Color kPanelColour = engine::Color::Hex(0x5b40b0);
constexpr float kColumnWidth = 160.0f;
constexpr float kCellHeight = 136.0f;
constexpr float kFaceSize = 120.0f;
constexpr float kIconSize = 72.0f;
// The panel hangs this far below the header.
constexpr float kPanelGap = 12.0f;
// A cell's panel reaches this far under the next one, so that the next one's rounded top corners
// show panel, not a notch (past both rounded ends and the shadow); the last one's shadow hangs under
// its cell.
constexpr float kPanelJoin = 84.0f;
constexpr float kPanelShadow = 8.0f;
// The most buttons a column has (the game screen's); the window they slide in, under the header.
constexpr int kMostButtons = 5;
constexpr float kWindowHeight = kPanelGap + kMostButtons * kCellHeight + kPanelGap;

// One cell of the column: its part of the panel, joined to the next cell's unless it is the last,
// and the round face with its icon. Returns the icon.
engine::Image* AddColumnButton(GameObject* column, const std::string& name, std::shared_ptr<engine::Sprite> icon, bool last = false) {
    GameObject* cell = GameObject::Create(name, column);
    cell->transform->sizeDelta = {kColumnWidth, kCellHeight};
    engine::Image* panel = GameLook::AddImage(cell, "Panel", MenuLook::Art("settings_panel"), kPanelColour, true);
    panel->transform->Stretch(0.0f, 0.0f, -(last ? kPanelShadow : kPanelJoin), 0.0f);
    engine::Image* face = GameLook::AddImage(cell, "Face", GameLook::Art("booster_button"));
    face->transform->sizeDelta = {kFaceSize, kFaceSize};
    engine::Image* picture = GameLook::AddImage(cell, "Icon", std::move(icon));
    picture->transform->sizeDelta = {kIconSize, kIconSize};
    picture->transform->anchoredPosition = {0.0f, 2.0f};
    cell->AddComponent<SoundButton>();
    cell->AddComponent<engine::Button>()->targetGraphic = face;
    return picture;
}

engine::Button* ButtonOf(const engine::Image* icon) { return icon->gameObject->Parent()->GetComponent<engine::Button>(); }

}  // namespace

SettingPopup* SettingsPanelBuilder::Build(GameObject* parent) {
    auto* settings = GameObject::Create("SettingPopup", parent)->AddComponent<SettingPopup>();
    settings->rateLinkAndroid = kStoreAddress;
    settings->musicSprites = {MenuLook::Art("music_off"), MenuLook::Art("music_on")};
    settings->soundSprites = {MenuLook::Art("sound_off"), MenuLook::Art("sound_on")};
    // Closed, the column clears the window even with all of its buttons.
    settings->positionHide = settings->positionShow + kWindowHeight;
    return settings;
}

SettingsPanelBuilder::Panel SettingsPanelBuilder::AddPanel(GameObject* screen, engine::RectTransform* header,
                                                           SettingPopup& settings, GameManager& session, bool withHome) {
    Panel panel;
    engine::Button* gear =
        MenuLook::AddIconButton(header->gameObject, "Settings", GameLook::Art("settings_gear"), {kGearHit, kGearHit}, {kGearSize, kGearSize});
    gear->transform->anchorMin = gear->transform->anchorMax = {0.0f, 0.5f};
    gear->transform->anchoredPosition = {kGearX, 0.0f};
    gear->onClick.Add(&settings, &SettingPopup::OnEventSettingClicked);
    panel.gear = gear;

    // The window: touches and drawing of the column stop at its edges.
    GameObject* window = GameObject::Create("SettingsWindow", screen);
    window->transform->anchorMin = window->transform->anchorMax = {0.0f, 1.0f};
    window->transform->pivot = {0.5f, 1.0f};
    window->transform->sizeDelta = {kColumnWidth, kWindowHeight};
    const float headerBottom = -header->anchoredPosition.y + header->sizeDelta.y;
    window->transform->anchoredPosition = {GameLook::kMargin + kColumnWidth / 2.0f, -headerBottom};
    window->AddComponent<engine::RectMask>();

    GameObject* column = GameObject::Create("SettingsColumn", window);
    column->transform->anchorMin = column->transform->anchorMax = {0.5f, 1.0f};
    column->transform->pivot = {0.5f, 1.0f};
    // Closed, the column sits wholly above the window: as high as it is raised.
    column->transform->sizeDelta = {kColumnWidth, settings.positionHide};
    column->transform->anchoredPosition = {0.0f, settings.positionHide};
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = settings.positionShow + kPanelGap;
    layout->childAlignment = engine::ChildAlignment::UpperCenter;
    panel.column = column->transform;

    engine::Image* musicIcon = AddColumnButton(column, "Music", settings.musicSprites.back());
    ButtonOf(musicIcon)->onClick.Add(&settings, &SettingPopup::OnEventMusic);
    engine::Image* soundIcon = AddColumnButton(column, "Sound", settings.soundSprites.back());
    ButtonOf(soundIcon)->onClick.Add(&settings, &SettingPopup::OnEventSound);
    if (withHome) {
        engine::Button* home = ButtonOf(AddColumnButton(column, "Home", GameLook::Art("home")));
        home->onClick.Add(&session, &GameManager::AnyButtonClicked);
        home->onClick.Add(&settings, &SettingPopup::OnEventHome);
        panel.home = home->gameObject;
    }
    engine::Button* chapters = ButtonOf(AddColumnButton(column, "Chapters", MenuLook::Art("packs")));
    chapters->onClick.Add(&settings, &SettingPopup::OnEventChapter);
    panel.chapters = chapters->gameObject;
    engine::Button* rate = ButtonOf(AddColumnButton(column, "Rate", MenuLook::Art("rate"), true));
    rate->onClick.Add(&settings, &SettingPopup::OnEventRate);

    settings.musicIcons.emplace_back(musicIcon);
    settings.soundIcons.emplace_back(soundIcon);
    settings.buttonsSettingContainer.emplace_back(column->transform);
    settings.settingIcons.emplace_back(gear->transform);
    return panel;
}
