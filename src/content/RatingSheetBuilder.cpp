/*
 * Builds the rating sheet as a tree of canvas, veil, panel and content, and hands the parts that
 * change to one RatingSheet component on the canvas. Taps on a star or on the refusal button go to
 * that component, which also receives the colours, the star images and the thank-you text. The
 * veil is the root of what is seen, so switching it off hides everything built here.
 */
#include "content/RatingSheetBuilder.h"

#include <string>

#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/ReviewService.h"
#include "platform/overlays/RatingSheet.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr Color kPanel = Color::Hex(0x5b40b0);
constexpr Color kStarOff = Color::Hex(0x9583e6);
constexpr Color kNotNow = Color::Hex(0x7d62d6);
// The panel's height over the bottom edge; it reaches below the edge so only its top corners are round.
constexpr float kPanelHeight = 600.0f;
constexpr float kPanelBelow = 80.0f;
// Also the step between star centres, so neighbouring hit squares touch without overlapping; the
// 128-unit pictures leave 22 units between them.
constexpr float kStarHit = 150.0f;
constexpr float kStarSize = 128.0f;
constexpr float kStarsY = 330.0f;
constexpr engine::Vector2 kNotNowSize{420.0f, 124.0f};
constexpr float kNotNowY = 130.0f;
constexpr float kThanksSeconds = 1.5f;
constexpr const char* kQuestion = "Enjoying Lexicomb?";
constexpr const char* kNotNowLabel = "Not now";
constexpr const char* kThanks = "Thank you for rating!";

// A text across the panel, its centre y above the panel's bottom edge.
engine::Text* AddLine(GameObject* parent, const char* name, const char* text, float size, Color colour, float y) {
    engine::Text* line = GameLook::AddText(parent, name, text, size, colour);
    line->transform->anchorMin = {0.0f, 0.0f};
    line->transform->anchorMax = {1.0f, 0.0f};
    // With the anchors at both side edges, the width is relative to the parent: minus two margins
    // leaves one on each side. The height follows the font, so size 60 gives a 96-unit line.
    line->transform->sizeDelta = {-2.0f * GameLook::kMargin, size * 1.6f};
    line->transform->anchoredPosition = {0.0f, y};
    return line;
}

// Places rect with its centre at (x from the middle, y above the bottom edge) of its parent.
void PlaceFromBottom(engine::RectTransform* rect, float x, float y, engine::Vector2 size) {
    rect->SetAnchor({0.5f, 0.0f}, size);
    rect->anchoredPosition = {x, y};
}

}  // namespace

void RatingSheetBuilder::Add(GameObject& parent) {
    GameObject* canvas = GameObject::Create("RatingSheet", &parent);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* view = canvas->AddComponent<platform::RatingSheet>();
    view->starOff = kStarOff;
    view->starOn = GameLook::kGold;
    view->thanksSeconds = kThanksSeconds;

    engine::Image* veil = GameLook::AddImage(canvas, "Veil", nullptr, MenuLook::kShade, true);
    veil->transform->Stretch();
    view->sheet = veil->gameObject;
    engine::Image* panel = GameLook::AddImage(veil->gameObject, "Panel", MenuLook::Art("settings_panel"), kPanel, true);
    panel->transform->anchorMin = {0.0f, 0.0f};
    panel->transform->anchorMax = {1.0f, 0.0f};
    panel->transform->pivot = {0.5f, 0.0f};
    panel->transform->sizeDelta = {0.0f, kPanelHeight + kPanelBelow};
    // The pivot is on the panel's bottom edge, so 680 units of height lowered by 80 end 600 above
    // the screen's edge.
    panel->transform->anchoredPosition = {0.0f, -kPanelBelow};

    // The panel's content, over its part above the bottom edge.
    GameObject* content = GameObject::Create("Content", panel->gameObject);
    // The bottom inset cancels the sunken 80 units, so heights inside the content count from the
    // visible edge.
    content->transform->Stretch(0.0f, 0.0f, kPanelBelow, 0.0f);
    AddLine(content, "Question", kQuestion, 60.0f, GameLook::kGold, kPanelHeight - 110.0f);

    for (int count = 1; count <= platform::ReviewService::kMaxStars; ++count) {
        // Centres the row about zero: with five stars the middle is 3, so star 1 lands at -300,
        // star 3 at 0 and star 5 at 300.
        const float x = (count - (platform::ReviewService::kMaxStars + 1) / 2.0f) * kStarHit;
        engine::Button* star = MenuLook::AddIconButton(content, "Star" + std::to_string(count), MenuLook::Art("rate"),
                                                       {kStarHit, kStarHit}, {kStarSize, kStarSize});
        PlaceFromBottom(star->transform, x, kStarsY, {kStarHit, kStarHit});
        // The count is captured by value, so each star reports its own number after the loop has
        // ended.
        star->onClick.Add([view, count] { view->OnStar(count); });
        // Pushed in counting order, so star n is at index n - 1.
        view->stars.push_back(dynamic_cast<engine::Image*>(star->targetGraphic.Get()));
    }
    engine::Button* notNow = MenuLook::AddButton(content, "NotNow", MenuLook::Art("level_button"), kNotNowSize, kNotNow);
    PlaceFromBottom(notNow->transform, 0.0f, kNotNowY, kNotNowSize);
    engine::Text* label = GameLook::AddText(notNow->gameObject, "Label", kNotNowLabel, 48.0f, GameLook::kLight);
    label->transform->Stretch(0.0f, 0.0f, 6.0f, 0.0f);
    notNow->onClick.Add(view, &platform::RatingSheet::OnEventNotNow);
    view->notNowButton = notNow->gameObject;

    // Shares the height of the "Not now" button, so the two would overlap if shown together; this
    // one starts hidden.
    engine::Text* thanks = AddLine(content, "Thanks", kThanks, 52.0f, GameLook::kLight, kNotNowY);
    thanks->gameObject->SetActive(false);
    view->thanks = thanks->gameObject;
    veil->gameObject->SetActive(false);
}
