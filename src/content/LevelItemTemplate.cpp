/*
 * Makes the prefab for a level button: a face with a caption and number at the left, a state icon
 * at the right and a shade over the whole. The number and the icon's picture are left empty;
 * LevelItem receives both parts, the shade and three state sprites, so it can dress the button for
 * its level. A click goes to that same LevelItem.
 */
#include "content/LevelItemTemplate.h"

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/LevelItem.h"
#include "game/screens/SoundButton.h"

engine::Prefab LevelItemTemplate::Make() {
    return engine::Prefab("LevelItem", [](engine::GameObject& root) {
        root.transform->sizeDelta = {450.0f, kHeight};
        auto* face = root.AddComponent<engine::Image>();
        face->sprite = MenuLook::Art("level_button");
        face->color = MenuLook::kLevelFace;
        root.AddComponent<SoundButton>();
        auto* button = root.AddComponent<engine::Button>();
        auto* item = root.AddComponent<LevelItem>();
        button->onClick.Add(item, &LevelItem::OnEventClicked);

        engine::Text* caption = GameLook::AddText(&root, "Caption", "LEVEL", 38.0f, GameLook::kInk);
        caption->transform->anchorMin = caption->transform->anchorMax = {0.0f, 0.5f};
        // Equal anchors give the box a fixed size, and the pivot on its left edge makes the x
        // position below the distance from the button's left edge.
        caption->transform->pivot = {0.0f, 0.5f};
        caption->transform->sizeDelta = {130.0f, kHeight};
        caption->transform->anchoredPosition = {34.0f, 4.0f};
        caption->alignment = engine::TextAnchor::MiddleLeft;
        engine::Text* number = GameLook::AddText(&root, "Number", "", 50.0f, GameLook::kInk);
        number->transform->anchorMin = number->transform->anchorMax = {0.0f, 0.5f};
        number->transform->pivot = {0.0f, 0.5f};
        number->transform->sizeDelta = {120.0f, kHeight};
        // The caption's box runs from 34 to 34 + 130 = 164, so this one starts 10 units inside it.
        // Both texts are left-aligned, so a longer or larger caption would run into the digits.
        number->transform->anchoredPosition = {154.0f, 4.0f};
        number->alignment = engine::TextAnchor::MiddleLeft;
        item->levelText = number;

        engine::Image* icon = GameLook::AddImage(&root, "Icon", nullptr);
        icon->transform->SetAnchor({1.0f, 0.5f}, {76.0f, 76.0f});
        // Measured to the icon's centre: half of 76 is 38, which leaves 62 - 38 = 24 units to the
        // button's right edge.
        icon->transform->anchoredPosition = {-62.0f, 4.0f};
        item->levelIcon = icon;
        item->spriteLevelCompleted = MenuLook::Art("tick");
        item->spriteLevelCurrent = MenuLook::Art("play");
        item->spriteLevelLocked = MenuLook::Art("lock");

        // Added last so that it draws over the face, the texts and the icon, and given the face's
        // own sprite so that its outline matches.
        engine::Image* shade = GameLook::AddImage(&root, "Locked", MenuLook::Art("level_button"), MenuLook::kShade);
        shade->transform->Stretch();
        shade->gameObject->SetActive(false);
        item->locked = shade->gameObject;
    });
}
