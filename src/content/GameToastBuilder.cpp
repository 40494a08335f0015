/*
 * Builds the toast on a separate canvas, whose sorting order rather than creation order sets its
 * depth against the main one.
 */
#include "content/GameToastBuilder.h"

#include "content/GameLook.h"
#include "content/ToastLook.h"
#include "engine/ui/Canvas.h"
#include "game/framework/GameToast.h"

void GameToastBuilder::Add() {
    engine::GameObject* canvas = engine::GameObject::Create("GameToast");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::Image* panel = ToastLook::AddPanel(canvas, kTop, kHeight);
    engine::Text* message = GameLook::AddText(panel->gameObject, "Message", "", kTextSize, GameLook::kLight);
    message->transform->Stretch(ToastLook::kMargin / 2, ToastLook::kMargin / 2, 0, 0);
    // The component sits on the canvas, not the panel, so switching the panel off leaves it
    // active.
    auto* toast = canvas->AddComponent<GameToast>();
    toast->panel = panel->gameObject;
    toast->messageText = message;
    toast->showSeconds = kShowSeconds;
}
