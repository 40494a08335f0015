/*
 * Runs the open and close cycle of one popup. Show activates the object, starts the fade-in and
 * hands the input to the OnShowing hooks; Hide reports to the stored callback, starts the fade-out
 * and lets OnHiding tell the manager. isShowing_ guards both ends and turns false as soon as
 * closing begins, while the object stays active until the fade-out has finished.
 */
#include "game/framework/Popup.h"

#include <any>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/UIAnimation.h"

void Popup::Show(const Values* inData, PopupClosed callback, const Action& action) {
    // Stored before the check, so a second Show on an open popup replaces the first opener's
    // callback.
    callback_ = std::move(callback);
    if (isShowing_) return;
    isShowing_ = true;
    gameObject->SetActive(true);
    AnimateIn();
    // Both hooks run on every opening, so an override must accept null data or an empty action.
    OnShowing(inData);
    OnShowing(action);
    RaiseAnyButtonClick();
}

std::string Popup::ValueText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    return {};
}

void Popup::Hide(bool cancelled, const Values* outData) {
    if (!isShowing_) return;
    // Cleared before the callback runs, so a Hide called from inside it returns at once instead of
    // reporting twice.
    isShowing_ = false;
    // A copy: the callback may open this popup again and replace the stored one.
    if (const PopupClosed closed = callback_) closed(cancelled, outData);
    AnimateOut();
    OnHiding();
}

void Popup::HideWithAction(const std::string& action) {
    // These values live only until Hide returns; a callback that needs them later must copy them.
    const Values outData{action};
    Hide(false, &outData);
}

void Popup::OnHiding() {
    if (PopupManager* manager = PopupManager::instance.Get()) manager->OnPopupHiding(this);
}

void Popup::AnimateIn() {
    UIAnimation* fade = UIAnimation::Alpha(gameObject, 0.0f, 1.0f, animDuration);
    fade->startOnFirstFrame = true;
    // A fade-out still running on this component must not deactivate the popup when it ends.
    fade->OnAnimationFinished = nullptr;
    if (animType == AnimType::Zoom) {
        fade->style = UIAnimation::Style::EaseOut;
        if (engine::RectTransform* panel = animContainer.Get()) ZoomIn(panel);
    }
    fade->Play();
}

void Popup::ZoomIn(engine::RectTransform* panel) {
    for (UIAnimation* scale : {UIAnimation::ScaleX(panel, 0.0f, 1.0f, animDuration),
                               UIAnimation::ScaleY(panel, 0.0f, 1.0f, animDuration)}) {
        scale->style = UIAnimation::Style::Custom;
        scale->easingCurve = animCurve;
        scale->startOnFirstFrame = true;
        scale->Play();
    }
}

void Popup::AnimateOut() {
    UIAnimation* fade = UIAnimation::Alpha(gameObject, 1.0f, 0.0f, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    // A reference rather than the raw pointer, because the object may be destroyed before the fade
    // ends.
    const engine::Ref<engine::GameObject> popupObject(gameObject);
    fade->OnAnimationFinished = [popupObject](engine::GameObject*) {
        if (popupObject) popupObject->SetActive(false);
    };
    fade->Play();
}

void Popup::RaiseAnyButtonClick() {
    if (GameManager* game = engine::FindObjectOfType<GameManager>()) game->AnyButtonClicked();
}
