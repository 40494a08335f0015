#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

// Plays keyframed clips on its object's RectTransform (and CanvasGroup alpha), one clip at a
// time, on scaled game time. Disabling the component stops it.
class Animation final : public Component {
public:
    std::string defaultClip;
    // Plays the default clip each time the component is enabled.
    bool playAutomatically = true;

    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    const AnimationClip* GetClip(const std::string& clipName) const;
    // The clip's length in seconds; 0 for an unknown clip.
    float GetClipLength(const std::string& clipName) const;

    // Starts the clip from its beginning, applying its first values at once; false (and a logged
    // error) for an unknown clip.
    bool Play();
    bool Play(const std::string& clipName);
    // Stops where it is: the values last applied stay.
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(const std::string& clipName) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int IndexOf(const std::string& clipName) const;
    void Sample(const AnimationClip& clip, float time);

    std::vector<AnimationClip> clips_;
    int playing_ = -1;
    float time_ = 0.0f;
    bool warnedNoCanvasGroup_ = false;
};

}  // namespace engine
