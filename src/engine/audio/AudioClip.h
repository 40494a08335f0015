#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound loaded whole into memory (WAV or OGG). Without an audio device only its name and
// length are kept.
class AudioClip {
public:
    // Null (and a logged error) when the file is missing or cannot be decoded.
    static std::shared_ptr<AudioClip> Load(const std::string& filePath);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without folder and extension.
    const std::string& Name() const { return name_; }
    // Seconds; 0 when unknown.
    float Length() const { return length_; }
    // The decoded samples, or null when silent.
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip() = default;

    std::string name_;
    float length_ = 0.0f;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
