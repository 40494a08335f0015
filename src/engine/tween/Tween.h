#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class TweenCore;

// A handle to a tween: one value of one target, from the value it has when the tween starts to an
// end value, over a duration of scaled game time. Nothing moves until Play; from then on the
// engine's frame loop advances it once per frame, starting on the next frame. A tween holds its
// target weakly: once the target is destroyed the tween ends quietly, without its completion
// callback. Copies of a handle share the tween. The default ease is Ease::OutQuad.
class Tween {
public:
    // An empty handle: playing or killing it does nothing.
    Tween() = default;

    // The target's pivot to a world position (x and y; z is not kept by the engine).
    static Tween Move(Ref<RectTransform> target, Vector3 worldPosition, float duration);
    static Tween MoveAnchored(Ref<RectTransform> target, Vector2 anchoredPosition, float duration);
    static Tween Scale(Ref<RectTransform> target, Vector2 scale, float duration);
    // The group's alpha, or the graphic's colour alpha (its colour kept).
    static Tween Fade(Ref<CanvasGroup> target, float alpha, float duration);
    static Tween Fade(Ref<Graphic> target, float alpha, float duration);

    Tween& SetEase(Ease ease);
    // Called once, when the tween reaches its end; not when it is killed or its target goes.
    Tween& OnComplete(std::function<void()> callback);
    // Starts the tween. A tween plays once: playing it again, or a tween placed in a sequence,
    // does nothing.
    Tween& Play();
    // Stops the tween where it is, without its completion callback.
    void Kill();

    bool IsValid() const { return core_ != nullptr; }
    // Played (or started by its sequence) and neither ended nor killed.
    bool IsPlaying() const;
    bool IsComplete() const;

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<TweenCore> core);

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
