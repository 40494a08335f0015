#pragma once
#include <string>

#include "engine/core/Event.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;

// Opens the audio device (or stays silent when there is none or it is not wanted) and keeps
// track of which source owns each mixing channel.
//
// A stopped device stays open until the next Init closes it, or the process ends: closing waits
// for the mixer thread to play out two buffers (about 50 ms), which an ending game does not wait
// for once everything is stored.
class AudioSystem {
public:
    // Closes the device left by the last Init, then opens one when wanted.
    static void Init(bool wantDevice);
    // Halts every channel: nothing plays and the mixer reads no clip from here on, so that clips may
    // be freed; HasDevice is false.
    static void Stop();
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
