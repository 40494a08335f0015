/*
 * Defines the prefab of one pack row: a clickable panel with name, level range, status badges and
 * lock shade, and below them the container for the level buttons. The builder function creates
 * these parts under the root and stores those that change in the PackItem component. Header parts
 * are anchored to the row's top, so they stay put when its height changes. The level container
 * hangs below the closed height, where the root's mask hides it until the row grows.
 */
#include "content/PackItemTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "content/GameLook.h"
#include "content/LevelItemTemplate.h"
#include "content/MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/screens/PackItem.h"
#include "game/screens/SoundButton.h"

using engine::GameObject;

namespace {

constexpr float kRowWidth = 1000.0f;
constexpr float kRowGap = 18.0f;  // below each row's panel
constexpr float kTextLeft = 52.0f;
constexpr float kBadgeSize = 116.0f;
// The level buttons: two columns of five, their gap and inset; they fill the open row's extra
// height (the row's default, 800) with a margin under them.
constexpr int kLevelColumns = 2;
constexpr float kLevelGap = 18.0f;
constexpr float kLevelInset = 36.0f;
// Five rows of 134 and four gaps of 18 make 742, which leaves 58 of the default 800 as the margin.
constexpr float kLevelsHeight = 5 * LevelItemTemplate::kHeight + 4 * kLevelGap;

// A top-left anchored box of the header.
void PlaceInHeader(engine::RectTransform* rect, float x, float top, engine::Vector2 size) {
    // The pivot is the top-left corner too, so x and top give that corner's distance from the
    // row's; top is negated because y runs upwards.
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    rect->sizeDelta = size;
    rect->anchoredPosition = {x, -top};
}

// Sets no size or position, as the range's horizontal layout controls both.
engine::Text* AddRangeText(GameObject* range, const std::string& name, const std::string& content) {
    engine::Text* text = GameLook::AddText(range, name, content, 38.0f, GameLook::kLightSoft);
    text->alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// A round status badge at the header's right end: a tinted disc with an icon.
GameObject* AddBadge(GameObject* row, const std::string& name, engine::Color disc, std::shared_ptr<engine::Sprite> icon) {
    engine::Image* badge = GameLook::AddImage(row, name, engine::Resources::LoadSprite("art/ui/circle"), disc);
    badge->transform->anchorMin = badge->transform->anchorMax = {1.0f, 1.0f};
    badge->transform->sizeDelta = {kBadgeSize, kBadgeSize};
    // Centred on the panel rather than the row, which puts it 9 units, half the row gap, above the
    // middle of a closed row.
    badge->transform->anchoredPosition = {-96.0f, -(PackItemTemplate::kHeight - kRowGap) / 2.0f};
    engine::Image* picture = GameLook::AddImage(badge->gameObject, "Icon", std::move(icon));
    picture->transform->sizeDelta = {kBadgeSize * 0.62f, kBadgeSize * 0.62f};
    return badge->gameObject;
}

}  // namespace

engine::Prefab PackItemTemplate::Make() {
    return engine::Prefab("PackItem", [](GameObject& root) {
        // The width is only a starting value: the pack list's layout group controls the width of
        // its rows.
        root.transform->sizeDelta = {kRowWidth, kHeight};
        // Clips whatever lies beyond the row's current height; without it the level buttons of a
        // closed row would draw over the rows below.
        root.AddComponent<engine::RectMask>();
        auto* item = root.AddComponent<PackItem>();

        engine::Image* panel = GameLook::AddImage(&root, "Panel", MenuLook::Art("pack_row"), engine::Color::White(), true);
        // The panel follows the row's height, so it also backs the level buttons of an open row;
        // the bottom inset leaves the gap to the next row.
        panel->transform->Stretch(0.0f, 0.0f, kRowGap, 0.0f);
        panel->gameObject->AddComponent<SoundButton>();
        panel->gameObject->AddComponent<engine::Button>()->onClick.Add(item, &PackItem::OnEventClicked);

        engine::Text* name = GameLook::AddText(&root, "Name", "", 54.0f, GameLook::kLight);
        PlaceInHeader(name->transform, kTextLeft, 34.0f, {700.0f, 72.0f});
        name->alignment = engine::TextAnchor::MiddleLeft;
        item->packNameText = name;

        GameObject* range = GameObject::Create("Range", &root);
        PlaceInHeader(range->transform, kTextLeft, 116.0f, {700.0f, 56.0f});
        // Four texts in a row instead of one string: the item can set the two numbers alone, and
        // the layout closes up around them, as in "LEVELS 9 - 10".
        auto* rangeLayout = range->AddComponent<engine::HorizontalLayoutGroup>();
        rangeLayout->childControlWidth = true;
        rangeLayout->childControlHeight = true;
        rangeLayout->childAlignment = engine::ChildAlignment::MiddleLeft;
        AddRangeText(range, "Caption", "LEVELS ");
        item->startLevelText = AddRangeText(range, "Start", "");
        AddRangeText(range, "Dash", " - ");
        item->endLevelText = AddRangeText(range, "End", "");

        // Both badges share one spot, as does the lock below, so showing more than one at a time
        // would stack them.
        item->headerCurrent = AddBadge(&root, "Current", MenuLook::kRowCurrent, MenuLook::Art("play"));
        item->headerCompleted = AddBadge(&root, "Completed", MenuLook::kRowCompleted, MenuLook::Art("tick"));
        // Uses the panel's own art to match its outline, and comes after the texts and badges to
        // draw over them. Its fixed height covers the header only, not the level buttons.
        engine::Image* shade = GameLook::AddImage(&root, "Locked", MenuLook::Art("pack_row"), MenuLook::kShade);
        shade->transform->anchorMin = {0.0f, 1.0f};
        shade->transform->anchorMax = {1.0f, 1.0f};
        shade->transform->pivot = {0.5f, 1.0f};
        shade->transform->sizeDelta = {0.0f, kHeight - kRowGap};
        engine::Image* lock = GameLook::AddImage(shade->gameObject, "Lock", MenuLook::Art("lock"));
        // The middle of the shade, 96 units in from the right, is the same point the badges are
        // centred on.
        lock->transform->SetAnchor({1.0f, 0.5f}, {kBadgeSize * 0.8f, kBadgeSize * 0.8f});
        lock->transform->anchoredPosition = {-96.0f, 0.0f};
        item->lockedObj = shade->gameObject;

        GameObject* levels = GameObject::Create("Levels", &root);
        levels->transform->anchorMin = {0.0f, 1.0f};
        levels->transform->anchorMax = {1.0f, 1.0f};
        levels->transform->pivot = {0.5f, 1.0f};
        // The anchors span the row, so the negative delta is an inset: 36 units a side turn a
        // width of 1000 into 928.
        levels->transform->sizeDelta = {-2.0f * kLevelInset, kLevelsHeight};
        // Starts exactly where the closed row ends, so changing kHeight moves the buttons along
        // with the header.
        levels->transform->anchoredPosition = {0.0f, -kHeight};
        auto* levelsLayout = levels->AddComponent<engine::GridLayoutGroup>();
        // kLevelsHeight allows for five rows, ten levels in two columns; an eleventh level would
        // start a sixth row below the container.
        levelsLayout->columns = kLevelColumns;
        levelsLayout->cellHeight = LevelItemTemplate::kHeight;
        levelsLayout->spacing = kLevelGap;
        item->levelContainer = levels->transform;
    });
}
