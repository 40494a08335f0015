#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Synthesises the game's sound effects and its background music loop from additive tones: mono
// samples in [-1, 1] at kSampleRate, the same on every run.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    using Buffer = std::vector<float>;

    // The resource names made here: the effects, then the music loop "music".
    static const std::vector<std::string>& Names();
    // The samples of a named sound; empty for a name not in Names().
    Buffer Render(const std::string& name);
    // A 16-bit PCM mono RIFF/WAVE file of the samples.
    static std::string EncodeWav(const Buffer& samples);

private:
    // One overtone of a timbre: frequency ratio, level, and how fast it dies relative to the note.
    struct Partial {
        double ratio;
        double gain;
        double decayScale;
    };
    using Timbre = std::vector<Partial>;
    static const Timbre kSine;
    static const Timbre kBell;
    static const Timbre kPluck;
    static const Timbre kBuzz;
    static const Timbre kBrass;

    struct Note {
        double start = 0.0;       // seconds
        double frequency = 440.0;
        double glideTo = 0.0;     // end frequency of a linear glide; 0 keeps the pitch
        double length = 0.5;      // seconds, including the release
        double attack = 0.005;
        double decay = 0.3;       // exponential time constant, seconds
        double release = 0.02;    // linear fade at the end of length
        double gain = 1.0;
        const Timbre* timbre = nullptr;
    };

    static double Midi(int note);
    // Mixes note into buffer; with wrap, samples past the end continue at the start (loops).
    static void AddNote(Buffer& buffer, const Note& note, bool wrap = false);
    // A short burst of softened white noise.
    void AddNoise(Buffer& buffer, double start, double length, double gain);
    // count tiny high bell notes at random times between from and to.
    void AddSparkles(Buffer& buffer, int count, double from, double to, double gain);
    static void LowPass(Buffer& buffer, double cutoff);
    static void Normalize(Buffer& buffer, float peak);
    // Uniform in [0, 1) from the synthesiser's own generator.
    double NextRandom();

    Buffer Button();
    Buffer WordCorrect();
    Buffer WordWrong();
    Buffer WordBonus();
    Buffer TileTick();
    Buffer GoldEarn();
    Buffer HintUsed();
    Buffer CompleteLevel();
    Buffer GiftOpen();
    Buffer Music();

    uint64_t randomState_ = 0;
};
