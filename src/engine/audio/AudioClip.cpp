/*
 * Reads a sound file into memory and works out how long it lasts. Load takes one of two paths by
 * AudioSystem::HasDevice: with a device SDL_mixer decodes the bytes and the length comes from the
 * decoded size; without one nothing is decoded and the length is computed from the file's own
 * headers. A clip owns its decoded chunk and frees it on destruction.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Folds from the last byte down, so the hex bytes 44 AC 00 00 give 44100. Nothing is
// bounds-checked here: the caller makes sure that at + count fits in bytes.
uint64_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Seconds of sound in a RIFF/WAVE file from its "fmt " and "data" chunks, or 0.
float WavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return 0.0f;
    uint64_t byteRate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const uint64_t size = LittleEndian(bytes, at + 4, 4);
        // The byte rate sits 8 bytes into the chunk's body. "fmt " has to come before "data", or
        // the result is 0.
        if (id == "fmt " && at + 20 <= bytes.size()) byteRate = LittleEndian(bytes, at + 16, 4);
        if (id == "data")
            return byteRate > 0 ? static_cast<float>(static_cast<double>(size) / static_cast<double>(byteRate)) : 0.0f;
        // RIFF pads chunks to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return 0.0f;
}

// Seconds of sound in an Ogg Vorbis file: the last page's granule position over the sample rate
// of the identification header, or 0.
float OggLength(std::string_view bytes) {
    static constexpr std::string_view kVorbisId("\x01vorbis", 7);
    const size_t id = bytes.find(kVorbisId);
    // The sample rate is the 4 bytes from id + 12, hence the room for id + 16.
    if (bytes.substr(0, 4) != "OggS" || id == std::string_view::npos || id + 16 > bytes.size()) return 0.0f;
    const uint64_t rate = LittleEndian(bytes, id + 12, 4);
    const size_t last = bytes.rfind("OggS");
    if (rate == 0 || last + 14 > bytes.size()) return 0.0f;
    return static_cast<float>(static_cast<double>(LittleEndian(bytes, last + 6, 8)) / static_cast<double>(rate));
}

// Seconds of sound in a chunk decoded to the device format.
float ChunkLength(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return 0.0f;
    // 16-bit stereo takes 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return frameBytes > 0 ? static_cast<float>(chunk.alen) / static_cast<float>(frameBytes * frequency) : 0.0f;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        Log::Error("Audio clip not found: " + filePath);
        return nullptr;
    }
    // Read in one go: the music is megabytes.
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) {
        Log::Error("Audio clip cannot be read: " + filePath);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::filesystem::path(filePath).stem().string();
    if (AudioSystem::HasDevice()) {
        // The final 1 has the mixer close the SDL_RWops, on failure too. It reads straight from
        // bytes, which must outlive this call.
        clip->chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (clip->chunk_ == nullptr) {
            Log::Error("Audio clip cannot be decoded: " + filePath + " (" + Mix_GetError() + ")");
            return nullptr;
        }
        clip->length_ = ChunkLength(*clip->chunk_);
    } else {
        // Content of neither format still gives a clip here, with length 0, where the decoding
        // path returns null.
        clip->length_ = bytes.starts_with("OggS") ? OggLength(bytes) : WavLength(bytes);
    }
    return clip;
}

AudioClip::~AudioClip() {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace engine
