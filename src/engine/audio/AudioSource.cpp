/*
 * Plays a component's sounds through the mixing channels of AudioSystem. Play owns one main
 * channel, while PlayOneShot collects the channels it was given in a list. Every later call names
 * both the channel and this source, so a channel that has since gone to another source is left
 * alone. When Play gets no channel, a timer on unscaled time stands in for the sound.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Halting also clears the owner entries, so no channel is left pointing at a destroyed source.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetMute(bool mute) {
    muted_ = mute;
    // Applied at once rather than at the next Update.
    ApplyVolume();
}

void AudioSource::Play() {
    // Comes before the checks, so a call without a clip, or on a disabled source, still ends the
    // previous sound.
    StopMain();
    if (!clip || !Playable()) return;
    channel_ = AudioSystem::Start(clip->Chunk(), loop, MixVolume(), this);
    // Reached without a device and also when all channels are busy. A 2.5 second clip started at
    // time 10 then counts as playing until 12.5; a clip of unknown length ends at once unless it
    // loops.
    if (channel_ < 0) {
        silentPlaying_ = true;
        silentLoop_ = loop;
        silentEnd_ = Time::unscaledTime + clip->Length();
    }
    AnnouncePlayed(*clip);
}

void AudioSource::Stop() {
    StopMain();
    for (int channel : oneShotChannels_) AudioSystem::Halt(channel, this);
    oneShotChannels_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) {
    if (!oneShot || !Playable()) return;
    // Drops finished channels before asking for a new one. Otherwise the list would keep growing,
    // and a reused channel could be listed twice.
    std::erase_if(oneShotChannels_, [this](int channel) { return !AudioSystem::Playing(channel, this); });
    const int channel = AudioSystem::Start(oneShot->Chunk(), false, MixVolume(), this);
    if (channel >= 0) oneShotChannels_.push_back(channel);
    AnnouncePlayed(*oneShot);
}

bool AudioSource::IsPlaying() const {
    if (channel_ >= 0) return AudioSystem::Playing(channel_, this);
    return silentPlaying_ && (silentLoop_ || Time::unscaledTime < silentEnd_);
}

void AudioSource::Update() { ApplyVolume(); }

void AudioSource::ApplyVolume() {
    const int mixVolume = MixVolume();
    // The channel may be -1 or already lost; AudioSystem ignores both.
    AudioSystem::SetVolume(channel_, this, mixVolume);
    for (int channel : oneShotChannels_) AudioSystem::SetVolume(channel, this, mixVolume);
}

void AudioSource::OnDisable() { Stop(); }

int AudioSource::MixVolume() const {
    if (muted_) return 0;
    // Adding a half rounds to the nearest step of the mixer's 0 to 128 range: 0.7 gives 89.6,
    // which becomes 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

void AudioSource::StopMain() {
    AudioSystem::Halt(channel_, this);
    channel_ = -1;
    silentPlaying_ = false;
}

bool AudioSource::Playable() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on " + gameObject->name + " is disabled: nothing plays");
    return false;
}

void AudioSource::AnnouncePlayed(const AudioClip& played) const {
    if (!muted_) AudioSystem::Played().Invoke(*this, played.Name());
}

}  // namespace engine
