/*
 * Keeps the one SDL_mixer device and lends its channels to audio sources. Init opens the device,
 * Start picks a free channel and records the source as its owner, and later calls on that channel
 * act only while the same source is still recorded there. Without a device Start returns -1 and
 * those calls do nothing.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

struct State {
    bool open = false;    // the mixer's device, stopped or not
    bool device = false;  // open and not stopped
    // An entry outlives its sound: one that ends by itself leaves its owner here until the next
    // Start on that channel, so Playing asks the mixer as well.
    std::array<const AudioSource*, kChannels> owners{};
};

State& GetState() {
    static State state;
    return state;
}

void Close() {
    State& state = GetState();
    // Tests open rather than device, so that a device already silenced by Stop is still released.
    if (!state.open) return;
    AudioSystem::Stop();
    state.open = false;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Keeps a stale channel number harmless: if one source's sound on channel 3 has ended and another
// source started there, the first one's Halt(3) changes nothing.
bool Owned(int channel, const AudioSource* owner) {
    return GetState().device && channel >= 0 && channel < kChannels &&
           GetState().owners[static_cast<size_t>(channel)] == owner;
}

}  // namespace

void AudioSystem::Init(bool wantDevice) {
    Close();
    if (!wantDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no device, sound is off (") + SDL_GetError() + ")");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("Audio: the device cannot be opened, sound is off (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    GetState().open = true;
    GetState().device = true;
}

// The mixer stays open until Close, but Start returns -1 from here on until Init opens a device
// again.
void AudioSystem::Stop() {
    State& state = GetState();
    if (!state.device) return;
    Mix_HaltChannel(-1);
    state.owners.fill(nullptr);
    state.device = false;
}

bool AudioSystem::HasDevice() { return GetState().device; }

Event<const AudioSource&, const std::string&>& AudioSystem::Played() {
    static Event<const AudioSource&, const std::string&> played;
    return played;
}

// Also -1 when all 16 channels are busy: a playing sound is not cut off to make room.
int AudioSystem::Start(Mix_Chunk* chunk, bool loop, int volume, const AudioSource* owner) {
    if (!GetState().device || chunk == nullptr) return -1;
    // The volume is set before the channel starts so that no buffer is mixed at an old one.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) != 0) continue;
        Mix_Volume(channel, volume);
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return -1;
        GetState().owners[static_cast<size_t>(channel)] = owner;
        return channel;
    }
    return -1;
}

bool AudioSystem::Playing(int channel, const AudioSource* owner) {
    return Owned(channel, owner) && Mix_Playing(channel) != 0;
}

void AudioSystem::Halt(int channel, const AudioSource* owner) {
    if (!Owned(channel, owner)) return;
    Mix_HaltChannel(channel);
    GetState().owners[static_cast<size_t>(channel)] = nullptr;
}

void AudioSystem::SetVolume(int channel, const AudioSource* owner, int volume) {
    if (Owned(channel, owner)) Mix_Volume(channel, volume);
}

}  // namespace engine
