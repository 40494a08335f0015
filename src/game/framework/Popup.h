#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/AnimationCurve.h"
#include "game/framework/UIComponent.h"

// A dialog over the current screen. It stays in the scene and is activated when shown; it fades
// (or zooms) in and fades out, and reports how it was closed to whoever opened it.
class Popup : public UIComponent {
public:
    enum class AnimType { Fade = 0, Zoom = 1 };
    using Values = std::vector<std::any>;
    // cancelled: closed by the back key; outData may be null.
    using PopupClosed = std::function<void(bool cancelled, const Values* outData)>;
    using Action = std::function<void()>;

    bool canAndroidBackClosePopup = false;
    float animDuration = 0.0f;                         // seconds, in and out
    AnimType animType = AnimType::Fade;
    engine::AnimationCurve animCurve;                  // the zoom's easing
    engine::Ref<engine::RectTransform> animContainer;  // the inner panel that zooms

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    bool IsShowing() const { return isShowing_; }

    void Show() { Show(nullptr, nullptr, nullptr); }
    // Stores callback even when already showing; only a hidden popup animates in.
    void Show(const Values* inData, PopupClosed callback, const Action& action);
    void Hide(bool cancelled) { Hide(cancelled, nullptr); }
    void Hide(bool cancelled, const Values* outData);
    // Closes, not cancelled, telling the opener which choice was made.
    void HideWithAction(const std::string& action);

    // The text form of an input value: a text as it is, a whole number in decimal; empty otherwise.
    static std::string ValueText(const std::any& value);

    // Still paying its reward out: a reward dialog queued behind it waits.
    virtual bool PayingOut() const { return false; }

    virtual void Initialize() {}
    virtual void OnShowing(const Values* /*inData*/) {}
    virtual void OnShowing(const Action& /*action*/) {}
    // Subclasses that override it call the base, which takes the popup off the manager's list.
    virtual void OnHiding();

private:
    void AnimateIn();
    void ZoomIn(engine::RectTransform* panel);
    void AnimateOut();
    // The game session's any-button event; nothing happens without a session in the scene.
    static void RaiseAnyButtonClick();

    bool isShowing_ = false;
    PopupClosed callback_;
};
