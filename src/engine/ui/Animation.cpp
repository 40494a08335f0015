/*
 * Plays one clip at a time by sampling its curves onto the object. Clips are looked up by name,
 * and the one playing is kept as an index into clips_, with -1 for none. Play resets the time and
 * samples at 0; Update then advances the time and samples again until a Once clip ends or Stop
 * clears the index.
 */
#include "engine/ui/Animation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
    // Replacing in place keeps the indices stable, so playing_ stays valid; a clip replaced while
    // playing goes on from the same time_ with its new curves.
    if (const int index = IndexOf(clip.Name()); index >= 0) {
        clips_[static_cast<size_t>(index)] = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

int Animation::IndexOf(const std::string& clipName) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].Name() == clipName) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into clips_, so an AddClip that appends may invalidate it.
const AnimationClip* Animation::GetClip(const std::string& clipName) const {
    const int index = IndexOf(clipName);
    return index >= 0 ? &clips_[static_cast<size_t>(index)] : nullptr;
}

float Animation::GetClipLength(const std::string& clipName) const {
    const AnimationClip* clip = GetClip(clipName);
    return clip != nullptr ? clip->Length() : 0.0f;
}

bool Animation::Play() { return Play(defaultClip); }

bool Animation::Play(const std::string& clipName) {
    const int index = IndexOf(clipName);
    // An unknown name leaves the current clip playing.
    if (index < 0) {
        Log::Error("Animation on '" + gameObject->name + "': no clip named '" + clipName + "'");
        return false;
    }
    playing_ = index;
    time_ = 0.0f;
    Sample(clips_[static_cast<size_t>(index)], 0.0f);
    return true;
}

void Animation::Stop() { playing_ = -1; }

// Without the first test, an unknown name (-1) would match an idle component (-1).
bool Animation::IsPlaying(const std::string& clipName) const { return playing_ >= 0 && playing_ == IndexOf(clipName); }

void Animation::OnEnable() {
    if (playAutomatically && !defaultClip.empty()) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
    if (playing_ < 0) return;
    Engine::RequestNextFrame();
    const AnimationClip& clip = clips_[static_cast<size_t>(playing_)];
    time_ += Time::deltaTime;
    Sample(clip, time_);
    // Tested after sampling, so the frame that passes the end still applies its values: with
    // length 0.5, time_ going from 0.48 to 0.51 samples, then stops.
    if (clip.GetWrapMode() == AnimationClip::WrapMode::Once && time_ >= clip.Length()) playing_ = -1;
}

void Animation::Sample(const AnimationClip& clip, float time) {
    const float t = clip.WrapTime(time);
    RectTransform& rect = *transform;
    for (const PropertyCurve& curve : clip.Curves()) {
        const float value = curve.Evaluate(t);
        switch (curve.property) {
            case AnimatedProperty::AnchoredPositionX: rect.anchoredPosition.x = value; break;
            case AnimatedProperty::AnchoredPositionY: rect.anchoredPosition.y = value; break;
            case AnimatedProperty::ScaleX: rect.localScale.x = value; break;
            case AnimatedProperty::ScaleY: rect.localScale.y = value; break;
            case AnimatedProperty::RotationZ: rect.localRotationZ = value; break;
            case AnimatedProperty::Alpha:
                if (auto* group = GetComponent<CanvasGroup>()) {
                    group->alpha = value;
                } else if (!warnedNoCanvasGroup_) {
                    warnedNoCanvasGroup_ = true;
                    Log::Warning("Animation '" + clip.Name() + "' on '" + gameObject->name +
                                 "' animates alpha but the object has no CanvasGroup");
                }
                break;
        }
    }
}

}  // namespace engine
