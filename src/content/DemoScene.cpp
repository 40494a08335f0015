/*
 * Registers a demo scene and builds it in code when it is loaded. Build puts a Canvas and a
 * DemoController on one root object, then adds the title, the letter tiles, the sparks, the
 * scrolling list and the button beneath it. The controller is created first so that tiles, sparks
 * and counter can be handed to it as they are made; the button's click then reaches them through
 * OnTap. Sprite insets are set before the images that use those sprites.
 */
#include "content/DemoScene.h"

#include <string>

#include "content/DemoController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

const Color kInk = Color::Hex(0x2b1d52);
// Tiles take these by position, while list rows cycle through them by row number modulo 5, so the
// count of five is built into both loops.
const Color kTileColors[] = {Color::Hex(0xffd166), Color::Hex(0x06d6a0), Color::Hex(0x4cc9f0),
                             Color::Hex(0xf78c6b), Color::Hex(0xc77dff)};

Image* AddImage(GameObject* parent, const std::string& name, const std::string& sprite, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* image = go->AddComponent<Image>();
    // An empty name leaves the sprite unset and skips the load.
    if (!sprite.empty()) image->sprite = Resources::LoadSprite(sprite);
    image->color = color;
    return image;
}

Text* AddText(GameObject* parent, const std::string& name, const std::string& content, float size, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    auto* text = go->AddComponent<Text>();
    text->text = content;
    text->fontSize = size;
    text->color = color;
    return text;
}

void BuildList(GameObject* panel) {
    GameObject* viewport = GameObject::Create("Viewport", panel);
    viewport->transform->Stretch(24, 24, 24, 24);
    viewport->AddComponent<RectMask>();
    // Fully transparent, yet it covers the whole viewport, so touches in the gaps between rows
    // have something to land on.
    viewport->AddComponent<Image>()->color = Color::White().WithAlpha(0.0f);

    GameObject* content = GameObject::Create("Content", viewport);
    // Anchored and pivoted at the viewport's top edge, so the content grows downwards as its
    // height changes and the first row stays at the top.
    content->transform->anchorMin = {0, 1};
    content->transform->anchorMax = {1, 1};
    content->transform->pivot = {0.5f, 1};
    // Zero width difference means as wide as the viewport; the height is left to the fitter below,
    // which takes it from the rows.
    content->transform->sizeDelta = {0, 0};
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->childControlWidth = true;
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    // 40 rows of 110 with 39 gaps of 14 come to 4946 units, against a viewport of 820 - 2 * 24 =
    // 772, so the list has plenty to scroll.
    for (int i = 1; i <= 40; ++i) {
        Image* row = AddImage(content, "Row" + std::to_string(i), "art/ui/panel", Color::Hex(i % 2 ? 0xf3efff : 0xe6ddff));
        // The width can stay 0 because the layout group controls it; the height is the row's own.
        row->transform->sizeDelta = {0, 110};
        Image* badge = AddImage(row->gameObject, "Badge", "art/ui/circle", kTileColors[i % 5]);
        // Centred 62 from the row's left edge, the badge ends at 100, clear of the label that
        // starts at 130.
        badge->transform->SetAnchor({0, 0.5f}, {76, 76});
        badge->transform->anchoredPosition = {62, 0};
        badge->raycastTarget = false;
        Text* number = AddText(badge->gameObject, "Number", std::to_string(i), 38, Color::White());
        number->transform->Stretch();
        // Integer division rounds up to packs of ten: row 10 gives pack 1, row 11 pack 2 and row
        // 40 pack 4.
        Text* label = AddText(row->gameObject, "Label", "Pack " + std::to_string((i + 9) / 10) + " · Level " + std::to_string(i),
                              44, kInk);
        label->transform->Stretch(130, 20, 0, 0);
        label->alignment = TextAnchor::MiddleLeft;
    }

    auto* scroll = panel->AddComponent<ScrollRect>();
    scroll->content = content->transform;
    scroll->viewport = viewport->transform;
}

}  // namespace

void DemoScene::Register() { SceneManager::Register(kPath, &DemoScene::Build); }

void DemoScene::Build(Scene&) {
    // The insets go on the loaded sprite, not on an image, so the panels further down get them
    // only through the sprite they load from the same path. Art that fails to load is skipped.
    if (const auto panel = Resources::LoadSprite("art/ui/panel")) {
        panel->borderLeft = panel->borderRight = panel->borderTop = panel->borderBottom = 32;
    }
    if (const auto button = Resources::LoadSprite("art/ui/button")) {
        button->borderLeft = button->borderRight = 44;
        button->borderTop = button->borderBottom = 48;
    }

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* controller = root->AddComponent<DemoController>();

    Image* background = AddImage(root, "Background", "art/ui/background", Color::White());
    background->transform->Stretch();
    background->raycastTarget = false;

    Text* title = AddText(root, "Title", "Lexicomb", 128, Color::White());
    title->transform->anchorMin = {0, 1};
    title->transform->anchorMax = {1, 1};
    title->transform->pivot = {0.5f, 1};
    title->transform->sizeDelta = {0, 170};
    // The top edge sits 110 below the canvas top, so the 170 high title ends at 280, just where
    // the subtitle begins.
    title->transform->anchoredPosition = {0, -110};
    Text* subtitle = AddText(root, "Subtitle", "engine demo<br>tap the button", 46, Color::White().WithAlpha(0.8f));
    subtitle->transform->anchorMin = {0, 1};
    subtitle->transform->anchorMax = {1, 1};
    subtitle->transform->pivot = {0.5f, 1};
    subtitle->transform->sizeDelta = {0, 130};
    subtitle->transform->anchoredPosition = {0, -280};

    const char* letters[] = {"L", "E", "X", "I", "C"};
    for (int i = 0; i < 5; ++i) {
        Image* tile = AddImage(root, std::string("Tile") + letters[i], "art/ui/hex", kTileColors[i]);
        tile->transform->SetAnchor({0.5f, 1}, {170, 148});
        // i - 2 centres the row of five: x runs -360, -180, 0, 180, 360, leaving 10 units between
        // tiles 170 wide. Odd tiles sit 40 higher for a zigzag.
        tile->transform->anchoredPosition = {static_cast<float>(i - 2) * 180.0f, -560.0f + (i % 2) * 40.0f};
        Text* letter = AddText(tile->gameObject, "Letter", letters[i], 92, kInk);
        letter->transform->Stretch();
        // The order of this list is the order of the bounce, here from left to right.
        controller->tiles.emplace_back(tile->transform);
    }

    GameObject* sparksObject = GameObject::Create("Sparks", root);
    sparksObject->transform->SetAnchor({0.5f, 1}, {10, 10});
    sparksObject->transform->anchoredPosition = {0, -560};
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    sparks->sprite = Resources::LoadSprite("art/ui/spark");
    // With no automatic start, no looping and a zero rate, the sparks come from the controller's
    // Emit on a tap.
    sparks->playOnAwake = false;
    sparks->loop = false;
    sparks->rateOverTime = 0;
    // A tap emits 60 and a spark lives at most 1.1 s, so three taps in quick succession (180) fit
    // under this limit.
    sparks->maxParticles = 200;
    sparks->startLifetime = {0.6f, 1.1f};
    sparks->startSpeed = {300, 900};
    sparks->startSize = {24, 56};
    sparks->startRotation = {0, 360};
    sparks->angularVelocity = 180;
    sparks->sizeOverLifetimeEnd = 0.3f;
    sparks->gravity = 1400;
    sparks->startColor = Color::Hex(0xfff3b0);
    // The end colour has zero opacity, so sparks fade out while they shrink instead of vanishing
    // at once.
    sparks->colorOverLifetimeEnd = Color::Hex(0xff7b54, 0.0f);
    controller->sparks = sparks;

    Image* panel = AddImage(root, "ListPanel", "art/ui/panel", Color::White().WithAlpha(0.92f));
    panel->transform->anchorMin = {0, 0};
    panel->transform->anchorMax = {1, 0};
    panel->transform->pivot = {0.5f, 0};
    // 120 narrower than the canvas, which leaves 60 on each side. With its bottom edge at 330 the
    // panel stays above the button, whose top is at 225.
    panel->transform->sizeDelta = {-120, 820};
    panel->transform->anchoredPosition = {0, 330};
    BuildList(panel->gameObject);

    Image* button = AddImage(root, "TapButton", "art/ui/button", Color::Hex(0xff8c42));
    button->transform->SetAnchor({0.5f, 0}, {460, 150});
    button->transform->anchoredPosition = {0, 150};
    auto* tap = button->gameObject->AddComponent<Button>();
    tap->onClick.Add(controller, &DemoController::OnTap);
    Text* label = AddText(button->gameObject, "Label", "Tap me", 64, Color::White());
    label->transform->Stretch(0, 0, 8, 0);

    Text* counter = AddText(root, "Counter", "Taps: 0", 48, Color::White());
    counter->transform->SetAnchor({0.5f, 1}, {600, 70});
    counter->transform->anchoredPosition = {0, -720};
    // The text above already reads as the controller's starting count of 0, since OnTap rewrites
    // it only after the first tap.
    controller->counter = counter;
}
