#pragma once
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/MonoHandler.h"
#include "game/framework/UIAnimation.h"

// A full-screen view that stays loaded and is only shown and hidden. Its visibility lives in its
// opacity group; its show and hide transitions fade it or swipe it sideways.
class ScreenObj : public MonoHandler {
public:
    using OnTransitionEvent = engine::Event<>;

    // How a screen comes in or goes out.
    struct TransitionInfo {
        enum class Type { Fade = 0, Swipe = 1 };

        bool animate = false;  // false: switch the visibility at once
        Type animationType = Type::Fade;
        float animationDuration = 0.0f;
        UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
        engine::AnimationCurve easingCurve;  // used by the Custom style
        OnTransitionEvent onTransition;      // raised after every transition with this record
    };

    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;
    // Set by the manager once the screen is set up; until then becoming visible reports nothing.
    bool Initialized = false;

    const std::string& Id() const { return id; }
    engine::RectTransform* RectT() const { return transform; }
    // The screen's opacity group, added on first use when the object has none.
    engine::CanvasGroup* CG();

    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);
    // Screens override this to send their screen-view report.
    virtual void ShowScreenAnalytics() {}

    void SetVisibility(bool visible);
    void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
    void StartFadeAnimation(const TransitionInfo& info, bool show, float duration);
    void StartSwipeAnimation(const TransitionInfo& info, bool show, bool back, float duration);

private:
    // Gives a fresh or retargeted transition animation the settings of info; a hiding one makes
    // the screen invisible when it ends.
    void ConfigureTransitionAnimation(UIAnimation* animation, const TransitionInfo& info, bool show);

    engine::Ref<engine::CanvasGroup> opacityGroup_;
    engine::Ref<UIAnimation> transitionAnimation_;
    bool isVisible_ = false;
};
