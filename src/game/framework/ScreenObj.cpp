/*
 * Shows and hides one screen through its opacity group, at once or with a fade or swipe. Show and
 * Hide both go through Transition, which stops the previous animation, makes the screen visible,
 * starts the new animation and raises the event. A hiding animation switches the visibility off
 * only when it ends.
 */
#include "game/framework/ScreenObj.h"

#include "engine/core/GameObject.h"

engine::CanvasGroup* ScreenObj::CG() {
    if (!opacityGroup_) opacityGroup_ = gameObject->GetOrAddComponent<engine::CanvasGroup>();
    return opacityGroup_.Get();
}

void ScreenObj::Show(bool back, bool immediate) { Transition(showTransition, back, immediate, true); }

void ScreenObj::Hide(bool back, bool immediate) { Transition(hideTransition, back, immediate, false); }

void ScreenObj::SetVisibility(bool visible) {
    // Without a change nothing is touched, so the analytics report goes out once for each turn
    // from hidden to visible.
    if (isVisible_ == visible) return;
    isVisible_ = visible;
    engine::CanvasGroup* group = CG();
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
    if (Initialized && visible) ShowScreenAnalytics();
}

void ScreenObj::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
    // An earlier transition still running must not finish later and undo this one.
    if (UIAnimation* running = transitionAnimation_.Get()) {
        running->OnAnimationFinished = nullptr;
        running->Stop();
    }
    if (info.animate) {
        // Visible while animating, also on the way out.
        SetVisibility(true);
        // With duration 0 the progress counts as 1, so Play already applies the end position or
        // opacity.
        const float duration = immediate ? 0.0f : info.animationDuration;
        if (info.animationType == TransitionInfo::Type::Fade) {
            StartFadeAnimation(info, show, duration);
        } else {
            StartSwipeAnimation(info, show, back, duration);
        }
        // The animation's own callback would come only with a later update. When it does come, it
        // finds the screen hidden and changes nothing.
        if (immediate && !show) SetVisibility(false);
    } else {
        SetVisibility(show);
    }
    // Raised when the transition has been started, not when its animation ends.
    info.onTransition.Invoke();
}

void ScreenObj::StartFadeAnimation(const TransitionInfo& info, bool show, float duration) {
    UIAnimation* animation = show ? UIAnimation::Alpha(gameObject, 0.0f, 1.0f, duration)
                                  : UIAnimation::Alpha(gameObject, 1.0f, 0.0f, duration);
    ConfigureTransitionAnimation(animation, info, show);
}

void ScreenObj::StartSwipeAnimation(const TransitionInfo& info, bool show, bool back, float duration) {
    // Forward, the incoming screen enters from the right and the outgoing one leaves to the left;
    // back, the other way round.
    const float width = RectT()->GetRect().width;
    // With a width of 1080, going forward the new screen moves from 1080 to 0 and the old one from
    // 0 to -1080; going back, the new one starts at -1080 and the old one ends at 1080.
    const float side = show != back ? width : -width;
    UIAnimation* animation = show ? UIAnimation::PositionX(RectT(), side, 0.0f, duration)
                                  : UIAnimation::PositionX(RectT(), 0.0f, side, duration);
    ConfigureTransitionAnimation(animation, info, show);
}

void ScreenObj::ConfigureTransitionAnimation(UIAnimation* animation, const TransitionInfo& info, bool show) {
    animation->style = info.animationStyle;
    animation->startOnFirstFrame = true;
    animation->easingCurve = info.easingCurve;
    // The component may be reused from an earlier hide, whose callback would make a screen now
    // being shown invisible.
    animation->OnAnimationFinished = nullptr;
    if (!show) {
        engine::Ref<ScreenObj> self(this);
        animation->OnAnimationFinished = [self](engine::GameObject*) {
            if (self) self->SetVisibility(false);
        };
    }
    // Remembered so that the next transition can stop it even when that one is of the other type
    // and uses another component.
    transitionAnimation_ = animation;
    animation->Play();
}
