/*
 * Assembles the win popup's object tree in code and hands its parts to the WinPopup component.
 * Build makes the root, the veil, the effect and a fitted frame with the panel; the helpers then
 * add the panel's rows and store what they create in the popup's fields. Creation order carries
 * meaning: later siblings draw over earlier ones, and the panel's vertical layout stacks its
 * children in that order. The button handlers hold the popup by reference, which works because
 * buttons and popup live under the same root.
 */
#include "content/WinPopupBuilder.h"

#include <string>

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "content/ScreenFitLook.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/framework/PopupManager.h"
#include "game/hints/WordMeaningList.h"
#include "game/screens/WinPopup.h"
#include "game/services/RewardedButton.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kAnimDuration = 0.25f;
const Color kDim = Color::Hex(0x140b2e, 0.6f);
const Color kPanel = Color::Hex(0x6a4bc4);
const Color kTrack = Color::Hex(0x2b1d52, 0.8f);
const Color kNext = Color::Hex(0x1fcf98);
const Color kDouble = Color::Hex(0xf2865e);
const Color kPlain = Color::Hex(0x48c2f0);
constexpr float kPanelWidth = 880.0f;
// Shared by the track and by the coin and star, which are placed from the bar's two ends.
constexpr float kBarWidth = 620.0f;
constexpr float kBarHeight = 64.0f;
// Longer word lists take two columns this far apart.
constexpr int kWordsPerColumn = 6;
constexpr float kColumnGap = 140.0f;

// A bare object without a layout of its own: the parts put in a row are placed by anchors and
// offsets.
GameObject* AddRow(GameObject* parent, const std::string& name, float height) {
    GameObject* row = GameObject::Create(name, parent);
    row->transform->sizeDelta = {kPanelWidth, height};
    return row;
}

// A pill button with a label, at position in its row; the sound plays as a touch goes down.
engine::Button* AddButton(GameObject* row, const std::string& name, const std::string& label, Color colour,
                          engine::Vector2 size, engine::Vector2 position) {
    engine::Button* button = MenuLook::AddButton(row, name, MenuLook::Art("level_button"), size, colour);
    // Anchored to the row's centre, so position is an offset from there. The two daily buttons,
    // 380 wide at -200 and 200, leave a gap of 20 between them.
    button->transform->SetAnchor({0.5f, 0.5f}, size);
    button->transform->anchoredPosition = position;
    engine::Text* text = GameLook::AddText(button->gameObject, "Label", label, 54.0f, GameLook::kLight);
    text->transform->Stretch(0.0f, 0.0f, 6.0f, 0.0f);
    return button;
}

// The bar of levels won towards the bonus: the track, the fill, the count over them, the bonus coin
// at the end and the completed-pack star at the start.
void BuildProgressBar(GameObject* panel, WinPopup& popup) {
    GameObject* row = AddRow(panel, "ProgressSlider", 130.0f);
    engine::Image* track = GameLook::AddImage(row, "Track", MenuLook::Art("level_button"), kTrack);
    track->transform->SetAnchor({0.5f, 0.5f}, {kBarWidth, kBarHeight});
    track->pixelsPerUnitMultiplier = 0.75f;
    engine::Image* fill = GameLook::AddImage(track->gameObject, "Fill", MenuLook::Art("level_button"), GameLook::kGold);
    // A child of the track, inset by 6 on each side, so that the track shows as a rim around it.
    // It is created before the count, which therefore draws over it.
    fill->transform->Stretch(6.0f, 6.0f, 6.0f, 6.0f);
    fill->pixelsPerUnitMultiplier = 0.65f;
    fill->fillAmount = 0.0f;
    engine::Text* count = GameLook::AddText(track->gameObject, "Count", "", 42.0f, GameLook::kLight);
    count->transform->Stretch(0.0f, 0.0f, 4.0f, 0.0f);

    engine::Image* coin = GameLook::AddImage(row, "Bonus", GameLook::Art("coin"));
    coin->transform->SetAnchor({0.5f, 0.5f}, {104.0f, 104.0f});
    // Half of the bar's 620 plus 20 puts the coin's centre at x = 330. At 104 wide it starts at
    // 278 and so overlaps the bar's end at 310. The star mirrors this at -330.
    coin->transform->anchoredPosition = {kBarWidth / 2.0f + 20.0f, 0.0f};
    engine::Image* star = GameLook::AddImage(row, "CompletedPack", engine::Resources::LoadSprite("art/ui/spark"), GameLook::kGold);
    star->transform->SetAnchor({0.5f, 0.5f}, {96.0f, 96.0f});
    star->transform->anchoredPosition = {-kBarWidth / 2.0f - 20.0f, 0.0f};

    popup.progressSliderObj = row;
    popup.progressSlider = fill;
    popup.progressText = count;
    popup.rewardPoint = coin->transform;
    popup._sliderCompletedPack = star->gameObject;
}

void BuildNormalButtons(GameObject* panel, WinPopup& popup) {
    GameObject* row = AddRow(panel, "NormalWin", 160.0f);
    // AutoPlayer::PlayLevel finds this button by the name "NextLevel" under normalWinObj, so a new
    // name here has to be matched there.
    engine::Button* next = AddButton(row, "NextLevel", "Next level", kNext, {540.0f, 144.0f}, {0.0f, 0.0f});
    // The button's binding closes the dialog after the next level has started.
    next->onClick.Add([&popup] {
        popup.OnEventNextLevel();
        popup.Hide(false);
    });
    popup.normalWinObj = row;
}

// The daily row and the normal one are both built up front; the popup gets each as one object, so
// either can be shown or hidden whole.
void BuildDailyButtons(GameObject* panel, WinPopup& popup) {
    GameObject* part = AddRow(panel, "DailyWin", 250.0f);
    engine::Text* reward = GameLook::AddText(part, "Reward", "", 56.0f, GameLook::kGold);
    // Anchored to the row's top: the text's 80 units, centred 40 down, fill the space above the
    // buttons, which begin 107 units down in the 250 unit row.
    reward->transform->SetAnchor({0.5f, 1.0f}, {kPanelWidth, 80.0f});
    reward->transform->anchoredPosition = {0.0f, -40.0f};
    engine::Button* doubled = AddButton(part, "x2Reward", "Claim x2", kDouble, {380.0f, 136.0f}, {-200.0f, -50.0f});
    doubled->onClick.Add([&popup] { popup.OnEarnx2Reward(); });
    engine::Button* plain = AddButton(part, "NoThanks", "No, thanks", kPlain, {380.0f, 136.0f}, {200.0f, -50.0f});
    plain->onClick.Add([&popup] { popup.OnEarnReward(); });
    popup.dailyWinObj = part;
    popup.dailyRewardText = reward;
    popup.btn_x2Reward = doubled;
    popup.rewardedButton = RewardedButton::AddTo(*doubled, WinPopup::RewardedAdsId);
    popup.btn_noTks = plain;
    // The buttons' own transforms serve as the two points, so the points follow the buttons
    // wherever the layout or the zoom moves them.
    popup.x2RewardPoint = doubled->transform;
    popup.noTksPoint = plain->transform;
}

// A column of the level's words, one a line, spaced for a finger; a tap on a word shows its meaning.
engine::Text* AddWordColumn(GameObject* words) {
    engine::Text* column = GameLook::AddText(words, "Column", "", 46.0f, GameLook::kLight);
    // Lets the text itself catch touches, so that a tap can reach the WordMeaningList on the same
    // object.
    column->raycastTarget = true;
    column->lineSpacing = 2.1f;
    column->gameObject->AddComponent<WordMeaningList>();
    return column;
}

// Confetti in the tile colours thrown up from below the panel, and sunbursts flashing around it.
GameObject* BuildEffect(GameObject* root) {
    GameObject* effect = GameObject::Create("WinEffect", root);
    // No size of its own: the object is only the point from which the bursts start.
    effect->transform->sizeDelta = {0.0f, 0.0f};
    effect->transform->anchoredPosition = {0.0f, -200.0f};
    // One burst per tile colour.
    for (const Color colour : GameLook::kTileColours) {
        // The count is per burst, so each colour added to the tile colours adds 30 pieces to the
        // confetti.
        GameLook::AddBurst(effect, "Confetti",
                           {.sprite = GameLook::Art("confetti"), .count = 30, .lifetime = {1.3f, 1.9f}, .speed = {900.0f, 1800.0f},
                            .size = {26.0f, 40.0f}, .rotation = {0.0f, 360.0f}, .angularVelocity = 300.0f, .arc = 110.0f,
                            .gravity = 1600.0f, .colour = colour});
    }
    GameLook::AddBurst(effect, "Sparkles",
                       {.sprite = GameLook::Art("win_burst"), .count = 14, .lifetime = {0.6f, 1.0f}, .speed = {150.0f, 520.0f},
                        .size = {50.0f, 110.0f}, .rotation = {0.0f, 90.0f}, .sizeAtEnd = 0.2f, .radius = 260.0f,
                        .colour = Color::Hex(0xfff6c9)});
    return effect;
}

}  // namespace

WinPopup* WinPopupBuilder::Build(GameObject* parent) {
    GameObject* root = GameObject::Create("WinPopup", parent);
    root->transform->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    // The veil also keeps touches off the board while the popup is up.
    GameLook::AddImage(root, "Veil", nullptr, kDim, true)->transform->Stretch();
    // Added before the parts, because the builders below write what they create into its fields.
    auto* popup = root->AddComponent<WinPopup>();
    // Behind the panel, so the confetti frames it.
    popup->effWin = BuildEffect(root);

    // The dialog keeps clear of the notch and, on narrow screens, scales down to keep the side
    // margins; the zoom plays inside.
    GameObject* frame = ScreenFitLook::AddSafeArea(root, "Frame", false);
    // The width to fit is the panel's 880 plus four margins, two on each side.
    ScreenFitLook::FitToWidth(*frame, kPanelWidth + 4.0f * GameLook::kMargin);
    engine::Image* panel = GameLook::AddImage(frame, "Panel", MenuLook::Art("level_button"), kPanel);
    // The height starts at 0 because the ContentSizeFitter below sets it from the layout's
    // preferred height; the width stays as given here.
    panel->transform->SetAnchor({0.5f, 0.5f}, {kPanelWidth, 0.0f});
    panel->transform->anchoredPosition = {0.0f, -80.0f};
    auto* layout = panel->gameObject->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding = {0.0f, 0.0f, 50.0f, 60.0f};
    layout->spacing = 24.0f;
    layout->childAlignment = engine::ChildAlignment::UpperCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    panel->gameObject->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    GameLook::AddText(panel->gameObject, "Title", "Well done!", 100.0f, GameLook::kGold);
    popup->bonusWordsText = GameLook::AddText(panel->gameObject, "BonusWords", "", 50.0f, GameLook::kLightSoft);
    // Its place in the panel, between the bonus words and the bar, is fixed here by creation
    // order, even though its columns are added further down.
    GameObject* words = GameObject::Create("Words", panel->gameObject);
    auto* columns = words->AddComponent<engine::HorizontalLayoutGroup>();
    columns->spacing = kColumnGap;
    columns->childAlignment = engine::ChildAlignment::UpperCenter;
    columns->childControlWidth = true;
    columns->childControlHeight = true;
    BuildProgressBar(panel->gameObject, *popup);
    BuildNormalButtons(panel->gameObject, *popup);
    BuildDailyButtons(panel->gameObject, *popup);

    popup->animType = Popup::AnimType::Zoom;
    popup->animDuration = kAnimDuration;
    // The scale overshoots to 1.08 at 70% of the time and settles at 1. With a duration of 0.25 s
    // the peak comes at 0.175 s.
    popup->animCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.2f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The panel zooms, not the frame: the frame has the fit to the screen's width to keep, and the
    // veil and confetti stay out of the zoom as well.
    popup->animContainer = panel->transform;
    // The first column created stands on the left, so txtResult has to be made before
    // txtResultSecond.
    popup->txtResult = AddWordColumn(words);
    popup->txtResultSecond = AddWordColumn(words);
    popup->wordsPerColumn = kWordsPerColumn;
    // Switched off last, once the parts and the references between them are complete.
    root->SetActive(false);
    return popup;
}

// The entry is appended without a look for an earlier one under the same id, so call this once per
// manager. AutoPlayer::Win gets the popup back through this id.
WinPopup* WinPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    WinPopup* popup = Build(popupLayer);
    popups.popupInfos.push_back({WinPopup::kId, popup});
    return popup;
}
