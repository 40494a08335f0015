/*
 * Animates one property of a scene object from a start to an end value over time. The static
 * factories find or add a component for the wanted property and fill in its values; the caller
 * then adjusts style, callback and other settings and calls Play. Play resolves the target
 * component, checks it, and starts at once or after a delay. Update then turns elapsed time into
 * eased progress and writes the value, and Finish loops or destroys the component and calls the
 * callback.
 */
#include "game/framework/UIAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Ease.h"

namespace {

const char* TypeName(UIAnimation::Type type) {
    switch (type) {
        case UIAnimation::Type::PositionX: return "PositionX";
        case UIAnimation::Type::PositionY: return "PositionY";
        case UIAnimation::Type::ScaleX: return "ScaleX";
        case UIAnimation::Type::ScaleY: return "ScaleY";
        case UIAnimation::Type::RotationZ: return "RotationZ";
        case UIAnimation::Type::Width: return "Width";
        case UIAnimation::Type::Height: return "Height";
        case UIAnimation::Type::Color: return "Color";
        case UIAnimation::Type::Alpha: return "Alpha";
    }
    return "?";
}

// These types write through rectT. Scale and rotation use the transform directly and so need no
// check of their own.
bool NeedsRect(UIAnimation::Type type) {
    return type == UIAnimation::Type::PositionX || type == UIAnimation::Type::PositionY ||
           type == UIAnimation::Type::Width || type == UIAnimation::Type::Height;
}

// Calls visit on every live animation of obj, in component order.
template <class Visit>
void ForEachAnimation(const engine::GameObject* obj, Visit visit) {
    for (const auto& component : obj->Components()) {
        if (auto* animation = dynamic_cast<UIAnimation*>(component.get()); animation != nullptr && animation->IsAlive()) {
            visit(*animation);
        }
    }
}

}  // namespace

void UIAnimation::Start() {
    if (playOnStart) Play();
}

void UIAnimation::Update() {
    if (!isPlaying) return;
    elapsedTime += engine::Time::deltaTime;
    // The time may already be past the duration here; GetLerpT limits it, so the last frame lands
    // on the end of the animation.
    UpdateAnimation(elapsedTime);
    if (elapsedTime >= duration) {
        // Cleared before Finish, because looping calls Play, which may set it again; clearing it
        // afterwards would end the loop after one pass.
        isPlaying = false;
        Finish();
    }
}

void UIAnimation::Finish() {
    switch (loopType) {
        case LoopType::None: {
            // Marked as destroyed before the callback runs, so a factory call made there for the
            // same property gets a new component and not this one.
            if (destroyOnFinish) DestroyAnimation();
            // A copy: the callback may retarget this component and replace its callback.
            if (const FinishedCallback callback = OnAnimationFinished) callback(gameObject);
            break;
        }
        case LoopType::Repeat:
            // Goes through the whole start again, so a startDelay is waited out before each pass.
            Play();
            break;
        case LoopType::Reverse:
            // The next pass starts from the swapped end value, and Play must not overwrite it with
            // a fresh reading. A move from 0 to 1 is followed by one from 1 to 0, then 0 to 1
            // again.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
    }
}

void UIAnimation::Play() {
    // Init comes first because both Check and SetFromValue rely on the targets it looks up.
    Init();
    if (!Check()) return;
    if (useCurrentFrom) SetFromValue();
    // Done before any delay, so the object already shows its start value while it waits. Without
    // this flag, Play itself writes no value and the first change comes with an Update.
    if (startOnFirstFrame) UpdateAnimation(0.0f);
    if (startDelay > 0.0f) {
        StartRoutine(PlayAnimationAfterDelay(startDelay));
    } else {
        PlayAnimation();
    }
}

void UIAnimation::Init() {
    if (NeedsRect(type)) {
        rectT = transform;
    } else if (type == Type::Color) {
        graphic = GetComponent<engine::Graphic>();
    } else if (type == Type::Alpha) {
        opacityGroup = GetComponent<engine::CanvasGroup>();
        if (!opacityGroup) {
            engine::CanvasGroup* added = gameObject->AddComponent<engine::CanvasGroup>();
            added->blocksRaycasts = false;
            opacityGroup = added;
            // Remembers that the group belongs to this animation, so DestroyAnimation removes it
            // but leaves alone a group the object already had.
            opacityGroupAdded = true;
        }
    }
}

bool UIAnimation::Check() {
    const char* missing = nullptr;
    if (NeedsRect(type) && !rectT) missing = "rectangle transform";
    if (type == Type::Alpha && !opacityGroup) missing = "opacity group";
    if (type == Type::Color && !graphic) missing = "graphic";
    // Looked at only when the target is present, so the message names a missing target first.
    if (missing == nullptr && style == Style::Custom && easingCurve.Empty()) missing = "easing curve for the Custom style";
    if (missing == nullptr) return true;
    // A failed check is logged and Play gives up before it starts anything, so code that waits for
    // the finished callback must make sure the target and curve are there.
    engine::Log::Error(std::string("[UIAnimation] Cannot play ") + TypeName(type) + " animation on '" + gameObject->name +
                       "': it has no " + missing + ".");
    return false;
}

// Must run after a successful Check, since it reads through the rectangle, graphic or group
// without testing them. The value is taken when Play is called, before a start delay, not when the
// factory is called.
void UIAnimation::SetFromValue() {
    switch (type) {
        case Type::PositionX: fromValue = rectT->anchoredPosition.x; break;
        case Type::PositionY: fromValue = rectT->anchoredPosition.y; break;
        case Type::ScaleX: fromValue = transform->localScale.x; break;
        case Type::ScaleY: fromValue = transform->localScale.y; break;
        case Type::RotationZ: fromValue = transform->localRotationZ; break;
        case Type::Width: fromValue = rectT->sizeDelta.x; break;
        case Type::Height: fromValue = rectT->sizeDelta.y; break;
        case Type::Color: fromColor = graphic->color; break;
        case Type::Alpha: fromValue = opacityGroup->alpha; break;
    }
}

engine::Routine UIAnimation::PlayAnimationAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayAnimation();
}

void UIAnimation::PlayAnimation() {
    isPlaying = true;
    // Counting begins here, after the wait, so the delay is not part of the duration. A Play on a
    // running animation without a delay restarts it from the beginning.
    elapsedTime = 0.0f;
}

void UIAnimation::UpdateAnimation(float time) {
    const float t = GetLerpT(time);
    if (type == Type::Color) {
        SetValue(GetColorValue(t));
    } else {
        SetValue(GetValue(t));
    }
}

float UIAnimation::GetLerpT(float time) const {
    // Progress from 0 to 1: with a duration of 0.5, time 0.2 gives 0.4 and time 0.6 gives 1. A
    // duration of zero or less counts as finished, which also avoids dividing by zero.
    const float t = duration > 0.0f ? std::min(time, duration) / duration : 1.0f;
    switch (style) {
        case Style::Linear: return t;
        // At half time the cubic ease-in gives 0.125 and the ease-out 0.875.
        case Style::EaseIn: return engine::Evaluate(engine::Ease::InCubic, t);
        case Style::EaseOut: return engine::Evaluate(engine::Ease::OutCubic, t);
        case Style::Custom: return easingCurve.Evaluate(t);
    }
    return t;
}

// Progress is not limited here, so a custom curve may overshoot: from 100 to 200, a curve value of
// 1.1 gives 210.
float UIAnimation::GetValue(float t) const { return fromValue + (toValue - fromValue) * t; }

engine::Color UIAnimation::GetColorValue(float t) const {
    // Unlike plain values, colours are held between the two ends, even when a custom curve leaves
    // the range 0 to 1.
    return engine::Color::Lerp(fromColor, toColor, std::clamp(t, 0.0f, 1.0f));
}

// The targets were checked in Play but are tested again on each write, because they can go away
// while the animation runs.
void UIAnimation::SetValue(float value) {
    switch (type) {
        case Type::PositionX:
            if (rectT) rectT->anchoredPosition.x = value;
            break;
        case Type::PositionY:
            if (rectT) rectT->anchoredPosition.y = value;
            break;
        case Type::ScaleX: transform->localScale.x = value; break;
        case Type::ScaleY: transform->localScale.y = value; break;
        case Type::RotationZ: transform->localRotationZ = value; break;
        case Type::Width:
            if (rectT) rectT->sizeDelta.x = value;
            break;
        case Type::Height:
            if (rectT) rectT->sizeDelta.y = value;
            break;
        case Type::Alpha:
            if (opacityGroup) opacityGroup->alpha = value;
            break;
        case Type::Color: break;  // SetValue(Color)
    }
}

void UIAnimation::SetValue(engine::Color value) {
    if (graphic) graphic->color = value;
}

void UIAnimation::DestroyAnimation() {
    // Set at once so that GetUIAnimation stops handing out this component from this moment on.
    isDestroyed = true;
    engine::Destroy(this);
    if (opacityGroupAdded && opacityGroup) engine::Destroy(opacityGroup.Get());
}

// Starts every match from the beginning, including those already playing.
void UIAnimation::PlayAllById(engine::GameObject* obj, const std::string& id) {
    ForEachAnimation(obj, [&id](UIAnimation& animation) {
        if (animation.id == id) animation.Play();
    });
}

void UIAnimation::StopAllById(engine::GameObject* obj, const std::string& id) {
    ForEachAnimation(obj, [&id](UIAnimation& animation) {
        // A running animation freezes at its present value: Finish is not reached, so the
        // component stays and its callback is not called.
        if (animation.id == id) animation.isPlaying = false;
    });
}

// Only looks: unlike GetUIAnimation it adds nothing and returns null when the object has no
// animation of this type.
UIAnimation* UIAnimation::GetAnimation(engine::GameObject* obj, Type type) {
    UIAnimation* found = nullptr;
    ForEachAnimation(obj, [&found, type](UIAnimation& animation) {
        if (found == nullptr && animation.type == type) found = &animation;
    });
    return found;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(engine::GameObject* obj, const std::string& id) {
    std::vector<UIAnimation*> found;
    ForEachAnimation(obj, [&found, &id](UIAnimation& animation) {
        if (animation.id == id) found.push_back(&animation);
    });
    return found;
}

void UIAnimation::DestroyAllAnimations(engine::GameObject* obj) {
    // Values stay as the last frame left them, and no finished callback is called.
    ForEachAnimation(obj, [](UIAnimation& animation) { animation.DestroyAnimation(); });
}

// In this and the other factories, the form without a start value begins from what the object
// shows when Play is called; the 0 passed here is ignored. The returned animation has not been
// started by the factory.
UIAnimation* UIAnimation::PositionX(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::PositionX, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::PositionX(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::PositionX, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::PositionY(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::PositionY, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::PositionY(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::PositionY, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::ScaleX(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::ScaleX, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::ScaleX(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::ScaleX, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::ScaleY(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::ScaleY, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::ScaleY(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::ScaleY, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::RotationZ(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::RotationZ, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::RotationZ(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::RotationZ, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::Width(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::Width, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::Width(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::Width, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::Height(engine::RectTransform* rect, float to, float duration) {
    return CreateAnimation(Type::Height, rect->gameObject, true, 0.0f, to, duration);
}
UIAnimation* UIAnimation::Height(engine::RectTransform* rect, float from, float to, float duration) {
    return CreateAnimation(Type::Height, rect->gameObject, false, from, to, duration);
}
UIAnimation* UIAnimation::Alpha(engine::GameObject* obj, float to, float duration) {
    return CreateAnimation(Type::Alpha, obj, true, 0.0f, to, duration);
}
// Takes an object rather than a rectangle because Play adds an opacity group when the object has
// none.
UIAnimation* UIAnimation::Alpha(engine::GameObject* obj, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, obj, false, from, to, duration);
}
UIAnimation* UIAnimation::Color(engine::Graphic* target, engine::Color to, float duration) {
    // The animation goes on the graphic's own object, where Init looks the graphic up again. White
    // only fills the unused start value.
    return CreateColorAnimation(target->gameObject, true, engine::Color::White(), to, duration);
}
UIAnimation* UIAnimation::Color(engine::Graphic* target, engine::Color from, engine::Color to, float duration) {
    return CreateColorAnimation(target->gameObject, false, from, to, duration);
}

UIAnimation* UIAnimation::CreateAnimation(Type type, engine::GameObject* obj, bool useCurrentFrom, float from, float to,
                                          float duration) {
    UIAnimation* animation = CreateUIAnimation(obj, type, duration, useCurrentFrom);
    // With useCurrentFrom the argument is dropped, as Play reads the start value itself.
    if (!useCurrentFrom) animation->fromValue = from;
    animation->toValue = to;
    return animation;
}

UIAnimation* UIAnimation::CreateColorAnimation(engine::GameObject* obj, bool useCurrentFrom, engine::Color from,
                                               engine::Color to, float duration) {
    UIAnimation* animation = CreateUIAnimation(obj, Type::Color, duration, useCurrentFrom);
    if (!useCurrentFrom) animation->fromColor = from;
    animation->toColor = to;
    return animation;
}

UIAnimation* UIAnimation::CreateUIAnimation(engine::GameObject* obj, Type type, float duration, bool useCurrentFrom) {
    // A reused component keeps its other settings, such as style, callback, delay and loop type,
    // so callers must set or clear those they depend on. One that is still running also keeps its
    // elapsed time until Play resets it.
    UIAnimation* animation = GetUIAnimation(obj, type);
    animation->duration = duration;
    animation->useCurrentFrom = useCurrentFrom;
    animation->destroyOnFinish = true;
    return animation;
}

// Reusing the live component keeps two factory-made animations from writing the same property of
// one object in turn. Different types, such as ScaleX and ScaleY, get separate components and run
// side by side.
UIAnimation* UIAnimation::GetUIAnimation(engine::GameObject* obj, Type type) {
    UIAnimation* found = nullptr;
    ForEachAnimation(obj, [&found, type](UIAnimation& animation) {
        if (found == nullptr && !animation.isDestroyed && animation.type == type) found = &animation;
    });
    if (found != nullptr) return found;
    UIAnimation* added = obj->AddComponent<UIAnimation>();
    added->type = type;
    return added;
}
