#include "content/GameScreen.h"

#include <string>
#include <vector>

#include "content/GameLook.h"
#include "content/GameScreenHeaderBuilder.h"
#include "content/GoldCounterBuilder.h"
#include "content/HintRowTemplate.h"
#include "content/HintWordTemplate.h"
#include "content/MenuLook.h"
#include "content/UnplayableLevelNoticeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/core/LayerCount.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/ShowWordSelected.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/LayersTip.h"
#include "game/hints/TextShowEffect.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/SoundButton.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Bands of the screen, in canvas units from its top edge.
// The level lines start right of the settings gear.
constexpr float kLinesLeft = 150.0f;
// They end left of the bonus jar (BonusJarBuilder) and the gold display.
constexpr float kLinesRight = 460.0f;
// The hint band starts below the layer count.
constexpr float kHintsTop = 264.0f;
constexpr float kHintsHeight = 292.0f;
// The spelled word sits on the tray's top edge, the praise above it.
constexpr float kWordDisplayCentre = 664.0f;
constexpr float kPraiseCentre = 560.0f;
constexpr float kBoardTop = 664.0f;
constexpr float kBoardHeight = 1000.0f;
// The tiles keep this far inside the tray.
constexpr float kBoardInset = 26.0f;
// A small level's tiles grow no wider than this: about 72 dp on a 1080x1920 phone, taken as
// 420 dpi (2.625 px per dp), where a canvas unit is a pixel.
constexpr float kLargestTile = 190.0f;
// The booster row, from the bottom edge to the buttons' centres.
constexpr float kBoosterCentre = 132.0f;
constexpr float kBoosterSize = 196.0f;
constexpr float kBoosterGap = 300.0f;
// A short layer's slots grow no wider than this: about 48 dp on a 1080x1920 phone (420 dpi).
constexpr float kLargestSlot = 126.0f;
// The layer count sits at the right, above the hint band.
constexpr float kLayerCountCentre = 228.0f;
constexpr Vector2 kLayerCountSize{164.0f, 56.0f};

// The layers tip hangs below the layer count, its pointer reaching up to the pill.
constexpr Vector2 kLayersTipSize{820.0f, 150.0f};
constexpr float kLayersTipGap = 40.0f;
constexpr float kLayersTipPointer = 44.0f;
constexpr Color kLayersTipCard = Color::Hex(0xfbf7ff);
constexpr Color kLayersTipShadow = Color::Hex(0x140b2e, 0.45f);

// Booster prices in gold, when the stock is empty.
constexpr int kHintCost = 25;
constexpr int kRevealCost = 80;
constexpr int kShuffleCost = 20;

const char* const kPraises[] = {"praise_great", "praise_super", "praise_awesome", "praise_excellent", "praise_amazing"};

// The header band with the two level lines and the gold display with its coin; the settings gear
// goes on its left end.
engine::RectTransform* BuildHeader(GameObject* screen, GameManager& session) {
    engine::Image* bar = GameLook::AddHeader(screen);

    // The lines share the bar left of the gold display.
    GameObject* lines = GameObject::Create("Lines", bar->gameObject);
    lines->transform->Stretch(kLinesLeft, kLinesRight, 0.0f, 0.0f);
    engine::Text* level = GameLook::AddText(lines, "Level", "", 62.0f, GameLook::kLight);
    level->transform->Stretch(0.0f, 0.0f, 56.0f, 8.0f);
    engine::Text* name = GameLook::AddText(lines, "Name", "", 36.0f, GameLook::kLightSoft);
    name->transform->Stretch(0.0f, 0.0f, 12.0f, 80.0f);
    session.textInfors = {level, name};

    const GoldCounterBuilder::Counter gold = GoldCounterBuilder::Add(bar->gameObject, session);
    session.goldText = gold.amount;
    session.goldContainer = gold.container;
    session.goldIconPoint = gold.coin;
    return bar->transform;
}

// The rows of letter slots, stacked in the middle of their band; the rows scale to fill it.
void BuildHintRows(GameObject* screen) {
    GameObject* band = GameObject::Create("HintRows", screen);
    GameLook::PlaceBand(band->transform, kHintsTop, kHintsHeight, GameLook::kMargin);
    GameObject* rows = GameObject::Create("Rows", band);
    rows->transform->SetAnchor({0.5f, 0.5f}, {0.0f, kHintsHeight});
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 14.0f;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    layout->childControlWidth = true;

    auto* hints = rows->AddComponent<WordHintTileManager>();
    hints->rowContainerTemplate = HintRowTemplate::Make();
    hints->wordHintContainerTemplate = HintWordTemplate::Make();
    hints->largestSlot = kLargestSlot;
}

// A refused word's pill: a quick, dying shake from side to side.
engine::AnimationClip WrongWordShakeClip() {
    engine::AnimationClip clip("wrong_shake");
    clip.AddCurve(engine::AnimatedProperty::AnchoredPositionX,
                  {{0.0f, 0.0f}, {0.04f, -18.0f}, {0.1f, 16.0f}, {0.16f, -12.0f}, {0.22f, 8.0f}, {0.28f, -4.0f}, {0.34f, 0.0f}});
    return clip;
}

// The spelled word on a dark pill that grows with it.
void BuildWordDisplay(GameObject* screen) {
    GameObject* display = GameObject::Create("SelectedWord", screen);
    GameLook::PlaceFromTop(display->transform, 0.0f, kWordDisplayCentre, {200.0f, 84.0f});
    auto* group = display->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    auto* pill = display->AddComponent<engine::Image>();
    pill->sprite = GameLook::Art("gold_frame");
    pill->raycastTarget = false;
    auto* layout = display->AddComponent<engine::HorizontalLayoutGroup>();
    layout->padding = {44.0f, 44.0f, 6.0f, 10.0f};
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    display->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text* word = GameLook::AddText(display, "Word", "", 54.0f, GameLook::kLight);
    engine::Text* leaving = GameLook::AddText(display, "LeavingWord", "", 54.0f, GameLook::kLight);

    auto* shown = display->AddComponent<ShowWordSelected>();
    shown->opacityGroup = group;
    shown->selectedWord = word;
    shown->leavingWord = leaving;
    shown->pill = pill;
    shown->shake = GameLook::AddAnimation(display, WrongWordShakeClip());
    shown->spellingLook = {Color::White(), GameLook::kLight};
    shown->wrongLook = {Color::Hex(0xff4060), Color::Hex(0xffa8b4)};
    shown->correctLook = {Color::Hex(0x40ffd0), Color::Hex(0xb0ffd8)};
    shown->bonusLook = {Color::Hex(0xffc860), GameLook::kGold};
    shown->tintTime = 0.08f;
    shown->wrongHold = 0.42f;
}

// The layer count on a small pill at the right of the hint band's top: a stack of three hexes
// and "1/3"; it pops when the next layer comes forward.
engine::AnimationClip LayerCountPopClip() {
    engine::AnimationClip clip("layer_count_pop");
    const std::vector<engine::Keyframe> scale{{0.0f, 1.0f, true}, {0.14f, 1.28f, true}, {0.36f, 1.0f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, scale);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, scale);
    return clip;
}

void BuildLayerCount(GameObject* screen) {
    GameObject* holder = GameObject::Create("LayerCount", screen);
    holder->transform->SetAnchor({1.0f, 1.0f}, kLayerCountSize);
    holder->transform->anchoredPosition = {-GameLook::kMargin - kLayerCountSize.x / 2.0f, -kLayerCountCentre};
    auto* count = holder->AddComponent<LayerCount>();

    engine::Image* pill = GameLook::AddImage(holder, "Pill", GameLook::Art("gold_frame"));
    pill->transform->Stretch();
    // The back layers stand higher, smaller and fainter, like the waiting layers on the board.
    const struct {
        Vector2 at;
        float size;
        Color colour;
    } hexes[] = {{{-33.0f, 8.0f}, 20.0f, Color::Hex(0x9a92c4, 0.6f)},
                 {{-39.0f, 4.0f}, 25.0f, Color::Hex(0xb7aee0, 0.85f)},
                 {{-47.0f, -1.0f}, 30.0f, GameLook::kGold}};
    for (const auto& hex : hexes) {
        engine::Image* tile = GameLook::AddImage(pill->gameObject, "Hex", GameLook::Art("tile"), hex.colour);
        tile->transform->sizeDelta = {hex.size * 1.15f, hex.size};
        tile->transform->anchoredPosition = hex.at;
    }
    engine::Text* text = GameLook::AddText(pill->gameObject, "Count", "", 34.0f, GameLook::kLight);
    text->transform->Stretch(54.0f, 12.0f, 2.0f, 0.0f);

    count->shown = pill->gameObject;
    count->countText = text;
    count->changeAnimation = GameLook::AddAnimation(pill->gameObject, LayerCountPopClip());
    pill->gameObject->SetActive(false);
}

// The tip drops in from a little above and settles.
engine::AnimationClip LayersTipOpenClip() {
    engine::AnimationClip clip("layers_tip_open");
    const std::vector<engine::Keyframe> scale{{0.0f, 0.85f, true}, {0.16f, 1.04f, true}, {0.26f, 1.0f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, scale);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, scale);
    clip.AddCurve(engine::AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.12f, 1.0f}});
    return clip;
}

// A light card under the layer count with a pointer up at it; it takes no touch, so the press
// that closes it goes on to the board.
void BuildLayersTip(GameObject* screen) {
    GameObject* holder = GameObject::Create("LayersTip", screen);
    holder->transform->Stretch();
    auto* tip = holder->AddComponent<LayersTip>();

    GameObject* card = GameObject::Create("Card", holder);
    card->transform->SetAnchor({1.0f, 1.0f}, kLayersTipSize);
    card->transform->pivot = {1.0f, 1.0f};
    card->transform->anchoredPosition = {-GameLook::kMargin, -(kLayerCountCentre + kLayerCountSize.y / 2.0f + kLayersTipGap)};
    card->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Image* shadow = GameLook::AddImage(card, "Shadow", MenuLook::Art("level_button"), kLayersTipShadow);
    shadow->transform->Stretch(0.0f, 0.0f, 12.0f, -12.0f);
    // The pointer, a turned square half under the card, below the pill's centre.
    engine::Image* pointer = GameLook::AddImage(card, "Pointer", nullptr, kLayersTipCard);
    pointer->transform->SetAnchor({1.0f, 1.0f}, {kLayersTipPointer, kLayersTipPointer});
    pointer->transform->anchoredPosition = {-kLayerCountSize.x / 2.0f, 0.0f};
    pointer->transform->localRotationZ = 45.0f;
    engine::Image* panel = GameLook::AddImage(card, "Panel", MenuLook::Art("level_button"), kLayersTipCard);
    panel->transform->Stretch();
    engine::Text* message = GameLook::AddText(card, "Message", "", 42.0f, GameLook::kInk);
    message->wrap = true;
    message->lineSpacing = 1.08f;
    message->transform->Stretch(36.0f, 36.0f, 20.0f, 20.0f);

    tip->card = card;
    tip->messageText = message;
    tip->openAnimation = GameLook::AddAnimation(card, LayersTipOpenClip());
}

// A praise picture pops in and holds for its half second.
engine::AnimationClip PraiseClip() {
    engine::AnimationClip clip("praise");
    const std::vector<engine::Keyframe> scale{{0.0f, 0.45f, true}, {0.12f, 1.1f, true}, {0.2f, 1.0f}, {0.5f, 1.04f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, scale);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, scale);
    clip.AddCurve(engine::AnimatedProperty::Alpha, {{0.0f, 0.0f}, {0.06f, 1.0f}});
    return clip;
}

void BuildPraise(GameObject* screen) {
    GameObject* praise = GameObject::Create("Praise", screen);
    GameLook::PlaceFromTop(praise->transform, 0.0f, kPraiseCentre, {540.0f, 180.0f});
    auto* effect = praise->AddComponent<TextShowEffect>();
    for (const char* name : kPraises) {
        engine::Image* picture = GameLook::AddImage(praise, name, GameLook::Art(name));
        picture->transform->Stretch();
        picture->gameObject->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
        auto* pop = picture->gameObject->AddComponent<engine::Animation>();
        engine::AnimationClip clip = PraiseClip();
        pop->defaultClip = clip.Name();
        pop->AddClip(std::move(clip));
        picture->gameObject->SetActive(false);
        effect->textEffects.emplace_back(picture->gameObject);
    }
}

// The tray that takes the touches; the layers sit in its middle.
void BuildBoard(GameObject* screen) {
    engine::Image* tray = GameLook::AddImage(screen, "Board", GameLook::Art("board_panel"), Color::White(), true);
    GameLook::PlaceBand(tray->transform, kBoardTop, kBoardHeight, GameLook::kMargin);
    GameObject* area = GameObject::Create("BoardArea", tray->gameObject);
    area->transform->Stretch(kBoardInset, kBoardInset, kBoardInset, kBoardInset);
    GameObject* touch = GameObject::Create("TouchPoint", tray->gameObject);
    touch->transform->sizeDelta = {0.0f, 0.0f};
    auto* board = tray->gameObject->AddComponent<LexicombContainerManager>();
    board->rectT = area->transform;
    board->touchPoint = touch->transform;
    board->largestTile = kLargestTile;
}

// A refused booster press: the button wags from side to side, a shake of the head.
engine::AnimationClip RefusedBoosterClip() {
    engine::AnimationClip clip("refused_wag");
    clip.AddCurve(engine::AnimatedProperty::RotationZ,
                  {{0.0f, 0.0f}, {0.06f, 14.0f}, {0.14f, -12.0f}, {0.22f, 8.0f}, {0.30f, -4.0f}, {0.38f, 0.0f}});
    return clip;
}

// One round booster button: its icon, its stock or price badge and the coin shown with a price.
HintData BuildBooster(GameObject* bar, BoosterType type, const char* icon, int cost, float x, engine::Ref<engine::Button>& button) {
    engine::Image* face = GameLook::AddImage(bar, icon, GameLook::Art("booster_button"), Color::White(), true);
    face->transform->SetAnchor({0.5f, 0.5f}, {kBoosterSize, kBoosterSize});
    face->transform->anchoredPosition = {x, 0.0f};
    // Locked buttons dim a little but stay solid.
    button = face->gameObject->AddComponent<engine::Button>();
    button->disabledColor = Color::Hex(0xb9b2d6);
    face->gameObject->AddComponent<SoundButton>();
    engine::Image* picture = GameLook::AddImage(face->gameObject, "Icon", GameLook::Art(icon));
    picture->transform->sizeDelta = {kBoosterSize * 0.78f, kBoosterSize * 0.78f};
    picture->transform->anchoredPosition = {0.0f, kBoosterSize * 3.0f / 160.0f};

    engine::Image* badge = GameLook::AddImage(face->gameObject, "Badge", GameLook::Art("badge"));
    badge->transform->SetAnchor({1.0f, 1.0f}, {80.0f, 80.0f});
    badge->transform->anchoredPosition = {-18.0f, -20.0f};
    engine::Text* label = GameLook::AddText(badge->gameObject, "Label", "", 32.0f, GameLook::kBadge);
    label->transform->Stretch(0.0f, 0.0f, 4.0f, 0.0f);
    engine::Image* coin = GameLook::AddImage(face->gameObject, "Gold", GameLook::Art("coin"));
    coin->transform->SetAnchor({1.0f, 1.0f}, {50.0f, 50.0f});
    coin->transform->anchoredPosition = {-78.0f, -26.0f};

    HintData data;
    data.boosterType = type;
    data.cost = cost;
    data.goldObj = coin->gameObject;
    data.boosterText = label;
    data.refusedShake = GameLook::AddAnimation(face->gameObject, RefusedBoosterClip());
    return data;
}

BoosterManager* BuildBoosters(GameObject* screen) {
    GameObject* bar = GameObject::Create("Boosters", screen);
    bar->transform->anchorMin = {0.0f, 0.0f};
    bar->transform->anchorMax = {1.0f, 0.0f};
    bar->transform->sizeDelta = {0.0f, kBoosterSize};
    bar->transform->anchoredPosition = {0.0f, kBoosterCentre};
    auto* boosters = bar->AddComponent<BoosterManager>();
    boosters->hintDatas = {
        BuildBooster(bar, BoosterType::WORD_HINT_TILE, "booster_hint", kHintCost, -kBoosterGap, boosters->buttonShowWordHintTile),
        BuildBooster(bar, BoosterType::SHOW_FULL_WORD, "booster_reveal", kRevealCost, 0.0f, boosters->buttonShowFullWordOnLayer),
        BuildBooster(bar, BoosterType::SHUFFLE, "booster_shuffle", kShuffleCost, kBoosterGap, boosters->buttonShuffle)};
    return boosters;
}

}  // namespace

GameScreenObj* GameScreen::Build(GameObject* canvas, GameManager& session, SettingPopup& settings) {
    // The screen fits itself to the screen (GameScreenObj::FitToScreen).
    GameObject* screen = GameObject::Create("GameScreen", canvas);
    // Hidden until the screen manager shows it: its hide is not animated.
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    auto* view = screen->AddComponent<GameScreenObj>();
    view->id = GameScreenObj::kId;

    engine::RectTransform* header = BuildHeader(screen, session);
    BuildHintRows(screen);
    BuildLayerCount(screen);
    BuildBoard(screen);
    BuildWordDisplay(screen);
    BuildPraise(screen);
    BuildLayersTip(screen);
    BoosterManager* boosters = BuildBoosters(screen);
    UnplayableLevelNoticeBuilder::Build(screen);
    // The boosters lock the header's gear and gold counter with their own buttons.
    boosters->buttonSetting = GameScreenHeaderBuilder::Build(*view, header, settings, session);
    boosters->buttonsCoins = {session.goldContainer->gameObject->GetComponent<engine::Button>()};
    return view;
}
