#include "content/MenuScreenBuilder.h"

#include <string>

#include "content/GameLook.h"
#include "content/GoldCounterBuilder.h"
#include "content/HouseAdBannerBuilder.h"
#include "content/MenuLook.h"
#include "content/ScreenFitLook.h"
#include "content/SettingsPanelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/SettingPopup.h"

using engine::GameObject;

namespace {

constexpr const char* kTitle = "LEXICOMB";
// The title's tiles: their size, their step and how far the odd ones drop, centred this far down.
constexpr engine::Vector2 kTileSize{120.0f, 104.0f};
constexpr float kTileStep = 112.0f;
constexpr float kTileDrop = 52.0f;
constexpr float kTitleCentre = 560.0f;
constexpr float kSubtitleCentre = 740.0f;
// The play button's and the round buttons' centres, as parts of the screen's height down from its
// top (1180 and 1480 units of a phone's 1788 above the banner): shorter screens, a notched phone's
// between its notch and the banner, draw them closer together, clear of the banner.
constexpr float kPlayDown = 0.66f;
constexpr engine::Vector2 kPlaySize{600.0f, 190.0f};
// The play button's two lines, as insets from its bottom and top: "PLAY" and the level it starts.
constexpr float kPlayLabelBottom = 62.0f;
constexpr float kPlayLabelTop = 20.0f;
constexpr float kPlayLevelBottom = 30.0f;
constexpr float kPlayLevelTop = 116.0f;
// The round buttons: a centred row of the ones shown, kRoundButtonGap apart.
constexpr float kRoundButtonsDown = 0.828f;
constexpr float kRoundButtonSize = 180.0f;
constexpr float kRoundButtonGap = 120.0f;
constexpr float kRoundButtonsWidth = 3.0f * kRoundButtonSize + 2.0f * kRoundButtonGap;
constexpr float kDailyTextWidth = 220.0f;
constexpr float kDailyTextHeight = 90.0f;

// Every caption of the menu in capitals, whatever the text it is given.
engine::Text* AddCaption(GameObject* parent, const std::string& name, const std::string& content, float size, engine::Color colour) {
    engine::Text* caption = GameLook::AddText(parent, name, content, size, colour);
    caption->allCaps = true;
    return caption;
}

// The game's name, one letter per hex tile, the tiles staggered like the board's columns; narrow
// screens scale the row down to keep the side margins.
void BuildTitle(GameObject* screen) {
    GameObject* title = GameObject::Create("Title", screen);
    const std::string name = kTitle;
    const float width = kTileStep * static_cast<float>(name.size());
    GameLook::PlaceFromTop(title->transform, 0.0f, kTitleCentre, {width, kTileSize.y + kTileDrop});
    ScreenFitLook::FitToWidth(*title, width + 2.0f * GameLook::kMargin);
    const float left = -kTileStep * static_cast<float>(name.size() - 1) / 2.0f;
    for (size_t i = 0; i < name.size(); ++i) {
        const int column = static_cast<int>(i);
        engine::Image* tile =
            GameLook::AddImage(title, std::string(1, name[i]), GameLook::Art("tile"), GameLook::TileColour(column, column / 2));
        tile->transform->sizeDelta = kTileSize;
        tile->transform->anchoredPosition = {left + kTileStep * static_cast<float>(i), i % 2 == 0 ? kTileDrop / 2 : -kTileDrop / 2};
        engine::Text* letter = GameLook::AddText(tile->gameObject, "Letter", std::string(1, name[i]), 64.0f, GameLook::kInk);
        letter->transform->Stretch(0.0f, 0.0f, 0.0f, 6.0f);
    }
    engine::Text* subtitle = AddCaption(screen, "Subtitle", "Hex word puzzle", 46.0f, GameLook::kLightSoft);
    GameLook::PlaceFromTop(subtitle->transform, 0.0f, kSubtitleCentre, {900.0f, 70.0f});
}

// Centred x from the middle and the part down of the screen's height.
void PlaceDown(engine::RectTransform* rect, float x, float down, engine::Vector2 size) {
    rect->SetAnchor({0.5f, 1.0f - down}, size);
    rect->anchoredPosition = {x, 0.0f};
}

// "PLAY" over the level it starts.
void BuildPlayButton(GameObject* screen, MenuScreenObj& menu) {
    engine::Button* play = MenuLook::AddButton(screen, "Play", MenuLook::Art("play_button"), kPlaySize);
    PlaceDown(play->transform, 0.0f, kPlayDown, kPlaySize);
    engine::Text* label = AddCaption(play->gameObject, "Label", "Play", 86.0f, GameLook::kLight);
    label->transform->Stretch(0.0f, 0.0f, kPlayLabelBottom, kPlayLabelTop);
    engine::Text* level = AddCaption(play->gameObject, "Level", "", 40.0f, GameLook::kLightSoft);
    level->transform->Stretch(0.0f, 0.0f, kPlayLevelBottom, kPlayLevelTop);
    play->onClick.Add(&menu, &MenuScreenObj::OnEventPlay);
    menu.playLevelText = level;
}

// A round button of the row with an icon and a caption under it.
engine::Button* BuildRoundButton(GameObject* row, const std::string& name, const std::string& icon, const std::string& caption) {
    engine::Button* button = MenuLook::AddButton(row, name, GameLook::Art("booster_button"), {kRoundButtonSize, kRoundButtonSize});
    engine::Image* picture = GameLook::AddImage(button->gameObject, "Icon", MenuLook::Art(icon));
    picture->transform->sizeDelta = {kRoundButtonSize * 0.6f, kRoundButtonSize * 0.6f};
    picture->transform->anchoredPosition = {0.0f, 3.0f};
    engine::Text* label = AddCaption(button->gameObject, "Caption", caption, 34.0f, GameLook::kLightSoft);
    label->transform->SetAnchor({0.5f, 0.0f}, {320.0f, 50.0f});
    label->transform->anchoredPosition = {0.0f, -34.0f};
    return button;
}

// The pack list, as the settings column's packs button opens it.
void BuildPacks(GameObject* row, MenuScreenObj& menu, SettingPopup& settings) {
    engine::Button* button = BuildRoundButton(row, "Packs", "packs", "Packs");
    button->onClick.Add(&settings, &SettingPopup::OnEventChapter);
    menu._packsButton = button->gameObject;
}

void BuildAchievements(GameObject* row, MenuScreenObj& menu, GameManager& session, const std::string& screenId) {
    engine::Button* button = BuildRoundButton(row, "Achievements", "trophy", "Achievements");
    button->onClick.Add(&session, &GameManager::AnyButtonClicked);
    button->onClick.Add([screenId] {
        if (ScreenObjManager* screens = ScreenObjManager::Instance()) screens->Show(screenId);
    });
    engine::Image* badge = GameLook::AddImage(button->gameObject, "Badge", GameLook::Art("badge"));
    badge->transform->SetAnchor({1.0f, 1.0f}, {76.0f, 76.0f});
    badge->transform->anchoredPosition = {-16.0f, -16.0f};
    engine::Text* count = GameLook::AddText(badge->gameObject, "Count", "", 32.0f, GameLook::kBadge);
    count->transform->Stretch(0.0f, 0.0f, 4.0f, 0.0f);
    badge->gameObject->SetActive(false);
    menu._achievementsButton = button->gameObject;
    menu.notifAchievementObj = badge->gameObject;
    menu.inforAchievement = count;
}

// The daily challenge, with its state under it.
void BuildDailyChallenge(GameObject* row, MenuScreenObj& menu) {
    engine::Button* button = BuildRoundButton(row, "DailyChallengeButton", "calendar", "Daily");
    auto* daily = button->gameObject->AddComponent<DailyChallenge>();
    daily->txtRemainTime = button->gameObject->Find("Caption")->GetComponent<engine::Text>();
    // The longer states take two lines, hanging from under the button.
    daily->txtRemainTime->transform->sizeDelta = {kDailyTextWidth, kDailyTextHeight};
    daily->txtRemainTime->transform->anchoredPosition = {0.0f, -kDailyTextHeight / 2.0f - 10.0f};
    daily->txtRemainTime->alignment = engine::TextAnchor::UpperCenter;
    daily->txtRemainTime->wrap = true;
    button->onClick.Add(daily, &DailyChallenge::OnDailyGameButtonClicked);
    menu._dailyChallengeButton = button->gameObject;
}

// The round buttons, in a row that centres the ones the switches leave shown.
void BuildRoundButtons(GameObject* screen, MenuScreenObj& menu, GameManager& session, SettingPopup& settings,
                       const std::string& achievementsScreenId) {
    GameObject* row = GameObject::Create("Buttons", screen);
    PlaceDown(row->transform, 0.0f, kRoundButtonsDown, {kRoundButtonsWidth, kRoundButtonSize});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = kRoundButtonGap;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    BuildPacks(row, menu, settings);
    BuildAchievements(row, menu, session, achievementsScreenId);
    BuildDailyChallenge(row, menu);
}

}  // namespace

MenuScreenObj* MenuScreenBuilder::Build(GameObject* canvas, GameManager& session, SettingPopup& settings,
                                        const std::string& achievementsScreenId) {
    auto* menu = MenuLook::AddScreen<MenuScreenObj>(canvas, "MenuScreen", MenuScreenObj::kId);
    GameObject* screen = menu->gameObject;
    engine::Image* header = GameLook::AddHeader(screen);
    GoldCounterBuilder::AddListed(header->gameObject, session);
    BuildTitle(screen);
    BuildPlayButton(screen, *menu);
    BuildRoundButtons(screen, *menu, session, settings, achievementsScreenId);
    HouseAdBannerBuilder::Add(screen);

    // Last, so that the open column draws over the screen.
    const SettingsPanelBuilder::Panel panel = SettingsPanelBuilder::AddPanel(screen, header->transform, settings, session, false);
    menu->_chaptersButton = panel.chapters;
    menu->_settingsButtonContainer = panel.column;
    return menu;
}

void MenuScreenBuilder::AddTitle(GameObject* screen) { BuildTitle(screen); }

GameObject* MenuScreenBuilder::SettingsGear(const MenuScreenObj& menu) { return menu.gameObject->Find("Header")->Find("Settings"); }
