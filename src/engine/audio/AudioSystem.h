#pragma once
#include <string>

#include "engine/core/Event.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;

// Opens the audio device (or stays silent when there is none or it is not wanted) and keeps
// track of which source owns each mixing channel.
class AudioSystem {
public:
    static void Init(bool wantDevice);
    static void Shutdown();
    static bool HasDevice();

    // Raised for every Play / PlayOneShot of an unmuted source, with or without a device.
    static Event<const AudioSource&, const std::string&>& Played();

private:
    friend class AudioSource;

    // Starts chunk on a free channel for owner (loops forever when loop); the channel or -1.
    static int Start(Mix_Chunk* chunk, bool loop, int volume, const AudioSource* owner);
    // True while channel still plays what owner started on it.
    static bool Playing(int channel, const AudioSource* owner);
    static void Halt(int channel, const AudioSource* owner);
    static void SetVolume(int channel, const AudioSource* owner, int volume);
};

}  // namespace engine
