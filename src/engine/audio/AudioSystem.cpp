#include "engine/audio/AudioSystem.h"
// PLACEHOLDER: replaced by the audio implementation.
namespace engine {
void AudioSystem::Init(bool) {}
void AudioSystem::Shutdown() {}
bool AudioSystem::HasDevice() { return false; }
}  // namespace engine
