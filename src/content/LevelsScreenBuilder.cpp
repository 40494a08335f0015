#include "content/LevelsScreenBuilder.h"

#include "content/GameLook.h"
#include "content/GoldCounterBuilder.h"
#include "content/MenuLook.h"
#include "content/PackItemTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/LevelsScreenObj.h"

using engine::GameObject;

namespace {

// The back arrow, drawn small in a finger-sized hit square, centred this far from the header's left edge.
constexpr float kBackHit = 140.0f;
constexpr float kBackSize = 104.0f;
constexpr float kBackX = 80.0f;
constexpr float kListTop = GameLook::kHeaderBottom + 30.0f;
constexpr float kListBottom = 40.0f;

// Back one screen, as the back key does.
void GoBack() {
    ScreenObjManager* screens = ScreenObjManager::Instance();
    if (screens != nullptr && !screens->BackStack().empty()) screens->Back(screens->BackStack().back());
}

engine::Button* BuildHeader(GameObject* screen, GameManager& session) {
    engine::Image* header = GameLook::AddHeader(screen);
    engine::Text* title = GameLook::AddText(header->gameObject, "Title", "PACKS", 62.0f, GameLook::kLight);
    title->transform->Stretch(0.0f, 0.0f, 8.0f, 0.0f);
    engine::Button* back =
        MenuLook::AddIconButton(header->gameObject, "Back", GameLook::Art("back"), {kBackHit, kBackHit}, {kBackSize, kBackSize});
    back->transform->anchorMin = back->transform->anchorMax = {0.0f, 0.5f};
    back->transform->anchoredPosition = {kBackX, 0.0f};
    back->onClick.Add(&session, &GameManager::AnyButtonClicked);
    back->onClick.Add(&GoBack);
    GoldCounterBuilder::AddListed(header->gameObject, session);
    return back;
}

}  // namespace

LevelsScreenObj* LevelsScreenBuilder::Build(GameObject* canvas, GameManager& session, GameObject* settingsGear) {
    auto* levels = MenuLook::AddScreen<LevelsScreenObj>(canvas, "LevelsScreen", LevelsScreenObj::kId);
    GameObject* screen = levels->gameObject;
    levels->_backButton = BuildHeader(screen, session)->gameObject;
    levels->_settingsButton = settingsGear;

    // The viewport takes the drags and clips the rows.
    engine::Image* view = GameLook::AddImage(screen, "PackList", nullptr, engine::Color::White().WithAlpha(0.0f), true);
    view->transform->Stretch(GameLook::kMargin, GameLook::kMargin, kListBottom, kListTop);
    view->gameObject->AddComponent<engine::RectMask>();
    GameObject* content = GameObject::Create("Content", view->gameObject);
    content->transform->anchorMin = {0.0f, 1.0f};
    content->transform->anchorMax = {1.0f, 1.0f};
    content->transform->pivot = {0.5f, 1.0f};
    content->transform->sizeDelta = {0.0f, 0.0f};
    content->AddComponent<engine::VerticalLayoutGroup>()->childControlWidth = true;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
    scroll->content = content->transform;
    scroll->viewport = view->transform;

    levels->packItemTemplate = PackItemTemplate::Make();
    levels->packListContainer = content->transform;
    levels->packScrollRect = scroll;
    return levels;
}
