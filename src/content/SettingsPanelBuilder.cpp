#include "content/SettingsPanelBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/screens/SettingPopup.h"

using engine::GameObject;

namespace {

constexpr float kGearSize = 104.0f;
constexpr float kGearX = 78.0f;  // from the header's left edge
// The column's buttons and their gap; the column's top part stays above its window when open.
constexpr float kColumnWidth = 132.0f;
constexpr float kButtonSize = 105.0f;
constexpr float kButtonGap = 10.0f;
constexpr float kIconSize = 64.0f;
// The window the column slides in, under the header.
constexpr float kWindowHeight = 600.0f;

// A round button of the column with its icon.
engine::Image* AddColumnButton(GameObject* column, const std::string& name, std::shared_ptr<engine::Sprite> icon) {
    engine::Button* button = MenuLook::AddButton(column, name, GameLook::Art("booster_button"), {kButtonSize, kButtonSize});
    engine::Image* picture = GameLook::AddImage(button->gameObject, "Icon", std::move(icon));
    picture->transform->sizeDelta = {kIconSize, kIconSize};
    picture->transform->anchoredPosition = {0.0f, 2.0f};
    return picture;
}

engine::Button* ButtonOf(const engine::Image* icon) { return icon->gameObject->Parent()->GetComponent<engine::Button>(); }

}  // namespace

SettingPopup* SettingsPanelBuilder::Build(GameObject* parent) {
    auto* settings = GameObject::Create("SettingPopup", parent)->AddComponent<SettingPopup>();
    settings->rateLinkAndroid = kStoreAddress;
    settings->musicSprites = {MenuLook::Art("music_off"), MenuLook::Art("music_on")};
    settings->soundSprites = {MenuLook::Art("sound_off"), MenuLook::Art("sound_on")};
    return settings;
}

SettingsPanelBuilder::Panel SettingsPanelBuilder::AddPanel(GameObject* screen, engine::RectTransform* header,
                                                           SettingPopup& settings, GameManager& session, bool withHome) {
    Panel panel;
    engine::Button* gear = MenuLook::AddButton(header->gameObject, "Settings", GameLook::Art("settings_gear"), {kGearSize, kGearSize});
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
    window->transform->anchoredPosition = {GameLook::kMargin + kGearX, -headerBottom};
    window->AddComponent<engine::RectMask>();

    GameObject* column = GameObject::Create("SettingsColumn", window);
    column->transform->anchorMin = column->transform->anchorMax = {0.5f, 1.0f};
    column->transform->pivot = {0.5f, 1.0f};
    // Closed, the column sits wholly above the window: as high as it is raised.
    column->transform->sizeDelta = {kColumnWidth, settings.positionHide};
    column->transform->anchoredPosition = {0.0f, settings.positionHide};
    auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = kButtonGap;
    layout->padding.top = settings.positionShow + kButtonGap;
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
    engine::Button* rate = ButtonOf(AddColumnButton(column, "Rate", MenuLook::Art("rate")));
    rate->onClick.Add(&settings, &SettingPopup::OnEventRate);

    settings.musicIcons.emplace_back(musicIcon);
    settings.soundIcons.emplace_back(soundIcon);
    settings.buttonsSettingContainer.emplace_back(column->transform);
    settings.settingIcons.emplace_back(gear->transform);
    return panel;
}
