#include "content/MenuScreenBuilder.h"

#include <string>

#include "content/GameLook.h"
#include "content/GoldCounterBuilder.h"
#include "content/HouseAdBannerBuilder.h"
#include "content/MenuLook.h"
#include "content/ScreenFitLook.h"
#include "content/SettingsPanelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/MenuScreenObj.h"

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
constexpr float kRoundButtonsDown = 0.828f;
constexpr float kRoundButtonSize = 180.0f;
constexpr float kRoundButtonGap = 130.0f;
constexpr float kDailyTextWidth = 220.0f;
constexpr float kDailyTextHeight = 90.0f;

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
    engine::Text* subtitle = GameLook::AddText(screen, "Subtitle", "HEX WORD PUZZLE", 46.0f, GameLook::kLightSoft);
    GameLook::PlaceFromTop(subtitle->transform, 0.0f, kSubtitleCentre, {900.0f, 70.0f});
}

// Centred x from the middle and the part down of the screen's height.
void PlaceDown(engine::RectTransform* rect, float x, float down, engine::Vector2 size) {
    rect->SetAnchor({0.5f, 1.0f - down}, size);
    rect->anchoredPosition = {x, 0.0f};
}

engine::Button* BuildPlayButton(GameObject* screen, MenuScreenObj& menu) {
    engine::Button* play = MenuLook::AddButton(screen, "Play", MenuLook::Art("play_button"), kPlaySize);
    PlaceDown(play->transform, 0.0f, kPlayDown, kPlaySize);
    engine::Text* label = GameLook::AddText(play->gameObject, "Label", "PLAY", 86.0f, GameLook::kLight);
    label->transform->Stretch(0.0f, 0.0f, 18.0f, 0.0f);
    play->onClick.Add(&menu, &MenuScreenObj::OnEventPlay);
    return play;
}

// A round button with an icon and a caption under it.
engine::Button* BuildRoundButton(GameObject* screen, const std::string& name, const std::string& icon, const std::string& caption,
                                 float x) {
    engine::Button* button =
        MenuLook::AddButton(screen, name, GameLook::Art("booster_button"), {kRoundButtonSize, kRoundButtonSize});
    PlaceDown(button->transform, x, kRoundButtonsDown, {kRoundButtonSize, kRoundButtonSize});
    engine::Image* picture = GameLook::AddImage(button->gameObject, "Icon", MenuLook::Art(icon));
    picture->transform->sizeDelta = {kRoundButtonSize * 0.6f, kRoundButtonSize * 0.6f};
    picture->transform->anchoredPosition = {0.0f, 3.0f};
    engine::Text* label = GameLook::AddText(button->gameObject, "Caption", caption, 34.0f, GameLook::kLightSoft);
    label->transform->SetAnchor({0.5f, 0.0f}, {320.0f, 50.0f});
    label->transform->anchoredPosition = {0.0f, -34.0f};
    return button;
}

void BuildAchievements(GameObject* screen, MenuScreenObj& menu, GameManager& session, const std::string& screenId) {
    engine::Button* button = BuildRoundButton(screen, "Achievements", "trophy", "ACHIEVEMENTS", -kRoundButtonGap);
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

// The daily challenge, beside the achievements button, with its state under it. The menu hides
// its own daily button at start; the challenge's button takes its place.
void BuildDailyChallenge(GameObject* screen, MenuScreenObj& menu) {
    menu._dailyChallengeButton = BuildRoundButton(screen, "DailyChallenge", "play", "DAILY", kRoundButtonGap)->gameObject;
    engine::Button* button = BuildRoundButton(screen, "DailyChallengeButton", "calendar", "DAILY", kRoundButtonGap);
    auto* daily = button->gameObject->AddComponent<DailyChallenge>();
    daily->txtRemainTime = button->gameObject->Find("Caption")->GetComponent<engine::Text>();
    // The longer states take two lines, hanging from under the button.
    daily->txtRemainTime->transform->sizeDelta = {kDailyTextWidth, kDailyTextHeight};
    daily->txtRemainTime->transform->anchoredPosition = {0.0f, -kDailyTextHeight / 2.0f - 10.0f};
    daily->txtRemainTime->alignment = engine::TextAnchor::UpperCenter;
    daily->txtRemainTime->wrap = true;
    button->onClick.Add(daily, &DailyChallenge::OnDailyGameButtonClicked);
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
    BuildAchievements(screen, *menu, session, achievementsScreenId);
    BuildDailyChallenge(screen, *menu);
    HouseAdBannerBuilder::Add(screen);

    // Last, so that the open column draws over the screen.
    const SettingsPanelBuilder::Panel panel = SettingsPanelBuilder::AddPanel(screen, header->transform, settings, session, false);
    menu->_chaptersButton = panel.chapters;
    menu->_settingsButtonContainer = panel.column;
    return menu;
}

void MenuScreenBuilder::AddTitle(GameObject* screen) { BuildTitle(screen); }

GameObject* MenuScreenBuilder::SettingsGear(const MenuScreenObj& menu) { return menu.gameObject->Find("Header")->Find("Settings"); }
