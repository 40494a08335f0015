#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips: one at a time with Play (on its own channel, replacing the last one), any number
// overlapping with PlayOneShot. Only an active and enabled source plays. Without an audio device
// it keeps the same state silently.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1, applied to what is playing every frame

    void SetMute(bool mute);
    bool IsMuted() const { return muted_; }

    void Play();
    // Stops what Play and PlayOneShot started.
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);
    // True while the clip started by Play sounds: until Stop, or its end when not looping.
    bool IsPlaying() const;

    void Update() override;
    void OnDisable() override;

private:
    int MixVolume() const;
    void ApplyVolume();
    void StopMain();
    // Active and enabled; otherwise logs a warning.
    bool Playable() const;
    void AnnouncePlayed(const AudioClip& played) const;

    bool muted_ = false;
    int channel_ = -1;  // the channel of Play's clip, -1 when silent or stopped
    std::vector<int> oneShotChannels_;
    // Play's state when no channel sounds it.
    bool silentPlaying_ = false;
    bool silentLoop_ = false;
    double silentEnd_ = 0.0;
};

}  // namespace engine
