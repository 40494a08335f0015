#pragma once

namespace engine {

// Opens the audio device (or stays silent when there is none or it is not wanted).
class AudioSystem {
public:
    static void Init(bool wantDevice);
    static void Shutdown();
    static bool HasDevice();
};

}  // namespace engine
