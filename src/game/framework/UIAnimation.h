#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

// Tweens one property of its object (or the colour of its graphic) from a start to an end value
// over a duration, with easing, an optional start delay and an optional loop. Values follow from
// the elapsed time, so the path does not depend on the frame rate. Run-time animations come from
// the factories below, which attach (or retarget) one component per property and type; the caller
// starts it with Play().
class UIAnimation : public engine::Component {
public:
    enum class Type {
        PositionX = 0,  // anchored position x
        PositionY = 1,  // anchored position y
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,  // degrees
        Width = 5,      // size delta x
        Height = 6,     // size delta y
        Color = 7,      // the graphic's colour
        Alpha = 8,      // the opacity group's alpha (a group is added when missing)
    };
    enum class LoopType {
        None = 0,     // stop, optionally destroy, then report the finish
        Repeat = 1,   // start again from the start value
        Reverse = 2,  // swap start and end, start again (ping-pong)
    };
    enum class Style {
        Linear = 0,   // e = t
        EaseIn = 1,   // e = t^3
        EaseOut = 2,  // e = 1 - (1 - t)^3
        Custom = 3,   // e = easingCurve(t)
    };
    using FinishedCallback = std::function<void(engine::GameObject*)>;

    std::string id;  // a free label for the by-id operations
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0.0f;          // seconds
    float startDelay = 0.0f;        // seconds, waited before every run, loops included
    bool startOnFirstFrame = false;  // Play() writes the start value at once, also during the delay
    bool useCurrentFrom = false;     // Play() reads the start value from the target
    bool playOnStart = false;
    engine::AnimationCurve easingCurve;  // over [0, 1]; required by Style::Custom
    float elapsedTime = 0.0f;            // seconds since the current run began
    float fromValue = 0.0f;
    float toValue = 0.0f;
    engine::Color fromColor = engine::Color::White();
    engine::Color toColor = engine::Color::White();
    bool isPlaying = false;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> opacityGroup;
    bool opacityGroupAdded = false;  // Init added the group, so it goes with the animation
    FinishedCallback OnAnimationFinished;  // called with the animated object after a run without loop

    bool IsPlaying() const { return isPlaying; }

    // (Re)starts: finds the target, reads the start value if asked, then plays after the delay.
    void Play();
    // Holds the current value; a pending start delay still starts the animation.
    void Stop() { isPlaying = false; }

    void Init();
    // False (and logs) when the target the type needs is missing.
    bool Check();
    void SetFromValue();
    engine::Routine PlayAnimationAfterDelay(float delay);
    void PlayAnimation();
    void UpdateAnimation(float time);
    // The eased progress for a time into the run.
    float GetLerpT(float time) const;
    float GetValue(float t) const;
    engine::Color GetColorValue(float t) const;
    void SetValue(float value);
    void SetValue(engine::Color value);
    // Removes this component, and the opacity group if it added one, at the end of the frame.
    void DestroyAnimation();

    // Over obj's animations in component order.
    static void PlayAllById(engine::GameObject* obj, const std::string& id);
    static void StopAllById(engine::GameObject* obj, const std::string& id);
    static UIAnimation* GetAnimation(engine::GameObject* obj, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject* obj, const std::string& id);
    static void DestroyAllAnimations(engine::GameObject* obj);

    // Factories: none starts the animation. The (target, to, duration) forms start from the
    // target's value at Play(); the (target, from, to, duration) forms from the given one. All
    // arguments that name a target must not be null.
    static UIAnimation* PositionX(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionX(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* PositionY(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* PositionY(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleX(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleX(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* ScaleY(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* ScaleY(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* RotationZ(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* RotationZ(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Width(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* Width(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Height(engine::RectTransform* rect, float to, float duration);
    static UIAnimation* Height(engine::RectTransform* rect, float from, float to, float duration);
    static UIAnimation* Alpha(engine::GameObject* obj, float to, float duration);
    static UIAnimation* Alpha(engine::GameObject* obj, float from, float to, float duration);
    static UIAnimation* Color(engine::Graphic* target, engine::Color to, float duration);
    static UIAnimation* Color(engine::Graphic* target, engine::Color from, engine::Color to, float duration);
    // from is stored only when useCurrentFrom is false.
    static UIAnimation* CreateAnimation(Type type, engine::GameObject* obj, bool useCurrentFrom, float from, float to,
                                        float duration);
    static UIAnimation* CreateColorAnimation(engine::GameObject* obj, bool useCurrentFrom, engine::Color from,
                                             engine::Color to, float duration);
    // The object's live animation of this type (or a new one), set to run once and then remove itself.
    static UIAnimation* CreateUIAnimation(engine::GameObject* obj, Type type, float duration, bool useCurrentFrom);
    // The first live animation of this type on obj; a new one when there is none.
    static UIAnimation* GetUIAnimation(engine::GameObject* obj, Type type);

    void Start() override;
    void Update() override;

private:
    void Finish();
};
