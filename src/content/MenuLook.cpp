/*
 * Makes the building blocks shared by the menu's screens: buttons, a header with a back arrow, a
 * scrolling list and the swipe settings. The helpers build on each other: the back header uses the
 * icon button, which is a plain button with an invisible face and a picture on top. They create
 * objects under the parent they are given and return pointers to the parts a caller goes on to
 * place or wire. The layout constants tie the header and the list together, so changing one can
 * make neighbours overlap.
 */
#include "content/MenuLook.h"

#include <utility>

#include "content/GoldCounterBuilder.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/SoundButton.h"

namespace {

// The back arrow, drawn small in a finger-sized hit square, centred this far from the header's left edge.
constexpr float kBackHit = 140.0f;
constexpr float kBackSize = 104.0f;
// The hit square reaches 70 either side of this, from 10 to 150, so the title's left edge comes to
// 80 + 70 + 10 = 160.
constexpr float kBackX = 80.0f;
// The title takes the band between the back button and the gold counter, a little clear of each.
constexpr float kTitleLeft = kBackX + kBackHit / 2.0f + 10.0f;
// Measured inwards from the header's right end, unlike the left value. It is a fixed number, so it
// has to be changed by hand if the gold counter's width changes.
constexpr float kTitleRight = 295.0f;
// Small enough for the longest title in that band on the narrowest screens.
constexpr float kTitleSize = 50.0f;
// Inset from the screen's top, 30 below the header.
constexpr float kListTop = GameLook::kHeaderBottom + 30.0f;
constexpr float kListBottom = 40.0f;

// Back one screen, as the back key does.
void GoBack() {
    ScreenObjManager* screens = ScreenObjManager::Instance();
    // Without a screen manager or with an empty back stack the tap does nothing. The emptiness
    // check must come first, because reading the last entry of an empty stack is undefined.
    if (screens != nullptr && !screens->BackStack().empty()) screens->Back(screens->BackStack().back());
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuLook::Art(const std::string& name) { return GameLook::LoadArt("art/menu/" + name); }

engine::Button* MenuLook::AddButton(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> face,
                                    engine::Vector2 size, engine::Color color) {
    // The last argument makes the image take touches, which the button on the same object relies
    // on.
    engine::Image* image = GameLook::AddImage(parent, name, std::move(face), color, true);
    image->transform->sizeDelta = size;
    image->gameObject->AddComponent<SoundButton>();
    return image->gameObject->AddComponent<engine::Button>();
}

engine::Button* MenuLook::AddIconButton(engine::GameObject* parent, const std::string& name, std::shared_ptr<engine::Sprite> icon,
                                        engine::Vector2 hitSize, engine::Vector2 iconSize) {
    // No sprite and zero alpha leave the face invisible, but it still takes touches over the whole
    // hit area.
    engine::Button* button = AddButton(parent, name, nullptr, hitSize, engine::Color::White().WithAlpha(0.0f));
    engine::Image* picture = GameLook::AddImage(button->gameObject, "Icon", std::move(icon));
    picture->transform->sizeDelta = iconSize;
    // The face cannot show a tint at zero alpha, so press feedback is pointed at the icon instead.
    button->targetGraphic = picture;
    return button;
}

engine::Button* MenuLook::AddBackHeader(engine::GameObject* screen, GameManager& session, const std::string& title) {
    engine::Image* header = GameLook::AddHeader(screen);
    engine::Text* text = GameLook::AddText(header->gameObject, "Title", title, kTitleSize, GameLook::kLight);
    text->transform->Stretch(kTitleLeft, kTitleRight, 8.0f, 0.0f);
    engine::Button* back = AddIconButton(header->gameObject, "Back", GameLook::Art("back"), {kBackHit, kBackHit}, {kBackSize, kBackSize});
    back->transform->anchorMin = back->transform->anchorMax = {0.0f, 0.5f};
    back->transform->anchoredPosition = {kBackX, 0.0f};
    // The session's general click handling is attached ahead of the navigation. The handler keeps
    // the session's address, so the session must outlive this button.
    back->onClick.Add(&session, &GameManager::AnyButtonClicked);
    back->onClick.Add(&GoBack);
    GoldCounterBuilder::AddListed(header->gameObject, session);
    return back;
}

MenuLook::ScrollList MenuLook::AddScrollList(engine::GameObject* screen, const std::string& name) {
    // The viewport takes the drags and clips the rows.
    engine::Image* view = GameLook::AddImage(screen, name, nullptr, engine::Color::White().WithAlpha(0.0f), true);
    // The insets run left, right, bottom, top; the large top one keeps the rows clear of the
    // header.
    view->transform->Stretch(GameLook::kMargin, GameLook::kMargin, kListBottom, kListTop);
    view->gameObject->AddComponent<engine::RectMask>();
    engine::GameObject* content = engine::GameObject::Create("Content", view->gameObject);
    content->transform->anchorMin = {0.0f, 1.0f};
    content->transform->anchorMax = {1.0f, 1.0f};
    // Anchored and pivoted at the top, the content keeps its first row in place and grows
    // downwards as rows are added.
    content->transform->pivot = {0.5f, 1.0f};
    content->transform->sizeDelta = {0.0f, 0.0f};
    // The layout group sets the rows' width, while the fitter below takes the content's height
    // from the rows. The zero height above is therefore just a start.
    content->AddComponent<engine::VerticalLayoutGroup>()->childControlWidth = true;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
    scroll->content = content->transform;
    scroll->viewport = view->transform;
    // Callers add their rows under the content, not under the viewport, or the rows would be
    // neither laid out nor scrolled.
    return {content->transform, scroll};
}

// Overwrites these four fields and leaves the rest of the transition alone. AddScreen calls it for
// both showing and hiding, so the two directions share one duration and easing.
void MenuLook::SetSwipe(ScreenObj::TransitionInfo& transition) {
    transition.animate = true;
    transition.animationType = ScreenObj::TransitionInfo::Type::Swipe;
    transition.animationDuration = kSwipeDuration;
    transition.animationStyle = UIAnimation::Style::EaseOut;
}
