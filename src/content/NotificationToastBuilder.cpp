#include "content/NotificationToastBuilder.h"

#include "content/GameLook.h"
#include "engine/ui/Canvas.h"
#include "game/services/SaveFailureNotice.h"
#include "platform/overlays/NotificationToast.h"

namespace {

constexpr engine::Color kPanel = engine::Color::Hex(0x2b1d52);
constexpr const char* kSaveFailureTitle = "Progress can't be saved right now";
constexpr const char* kSaveFailureBody = "The game keeps trying to save it";
constexpr const char* kPurchaseRefusedTitle = "Your device is full";
constexpr const char* kPurchaseRefusedBody = "The purchase was not made and cost nothing";

}  // namespace

void NotificationToastBuilder::Add(engine::GameObject& parent) {
    engine::GameObject* canvas = engine::GameObject::Create("NotificationToast", &parent);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::Image* panel = GameLook::AddImage(canvas, "Panel", GameLook::Art("board_panel"), kPanel);
    GameLook::PlaceBand(panel->transform, kTop, kHeight, kMargin);
    panel->gameObject->SetActive(false);
    engine::Text* title = GameLook::AddText(panel->gameObject, "Title", "", kTitleSize, GameLook::kGold);
    title->transform->Stretch(kMargin / 2, kMargin / 2, kHeight / 2, 0);
    engine::Text* body = GameLook::AddText(panel->gameObject, "Body", "", kBodySize, GameLook::kLight);
    body->transform->Stretch(kMargin / 2, kMargin / 2, 0, kHeight / 2);
    auto* toast = canvas->AddComponent<platform::NotificationToast>();
    toast->panel = panel->gameObject;
    toast->titleText = title;
    toast->bodyText = body;
    toast->showSeconds = kShowSeconds;
    auto* notice = canvas->AddComponent<SaveFailureNotice>();
    notice->toast = toast;
    notice->title = kSaveFailureTitle;
    notice->body = kSaveFailureBody;
    notice->purchaseTitle = kPurchaseRefusedTitle;
    notice->purchaseBody = kPurchaseRefusedBody;
}
