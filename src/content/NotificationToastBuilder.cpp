/*
 * Assembles the notification toast under a given parent and wires it up. One canvas holds the
 * hidden panel with two empty texts, plus two components: the toast, which is given the panel and
 * texts, and the notice, which is given that toast and the fixed wordings for a failed save and a
 * refused purchase.
 */
#include "content/NotificationToastBuilder.h"

#include "content/GameLook.h"
#include "content/ToastLook.h"
#include "engine/ui/Canvas.h"
#include "game/services/SaveFailureNotice.h"
#include "platform/overlays/NotificationToast.h"

namespace {

constexpr const char* kSaveFailureTitle = "Progress can't be saved right now";
constexpr const char* kSaveFailureBody = "The game keeps trying to save it";
constexpr const char* kPurchaseRefusedTitle = "Your device is full";
constexpr const char* kPurchaseRefusedBody = "The purchase was not made and cost nothing";

}  // namespace

void NotificationToastBuilder::Add(engine::GameObject& parent) {
    engine::GameObject* canvas = engine::GameObject::Create("NotificationToast", &parent);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::Image* panel = ToastLook::AddPanel(canvas, kTop, kHeight);
    engine::Text* title = GameLook::AddText(panel->gameObject, "Title", "", kTitleSize, GameLook::kGold);
    // Insets run left, right, bottom, top: a bottom inset of 85, half the 170 units, keeps the
    // title in the upper half; the body mirrors it below.
    title->transform->Stretch(ToastLook::kMargin / 2, ToastLook::kMargin / 2, kHeight / 2, 0);
    engine::Text* body = GameLook::AddText(panel->gameObject, "Body", "", kBodySize, GameLook::kLight);
    body->transform->Stretch(ToastLook::kMargin / 2, ToastLook::kMargin / 2, 0, kHeight / 2);
    // Sits on the canvas, outside the panel that AddPanel returns switched off.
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
