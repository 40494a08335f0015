/*
 * Renders the game's synthesised sounds by name and measures the sample buffers: length, peak, how
 * they end, and whether they repeat exactly. The limits are ranges, not stored recordings, so a
 * sound can be retuned as long as it stays inside them. The last test leaves the synthesiser out
 * and feeds five hand-picked samples to the WAV encoder, then checks the header fields and sample
 * values byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "sound_synth/SoundSynth.h"

namespace {

// Walks from the last byte down to the first, shifting as it goes: the bytes 44 AC 00 00 (hex)
// give 0xAC44, which is 44100. The cast to unsigned char matters where char is signed, since a
// byte such as 0xAC would otherwise be sign-extended and set the upper bits.
uint32_t ReadLittleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Holds because a buffer is mono, with one float per sample period.
double Seconds(const SoundSynth::Buffer& samples) {
    return static_cast<double>(samples.size()) / SoundSynth::kSampleRate;
}

// Takes absolute values, so a deep negative swing counts as much as a positive one; an empty
// buffer has peak 0.
float Peak(const SoundSynth::Buffer& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(SoundSynthTest, MakesTheNineEffectsAndTheMusic) {
    const std::vector<std::string> expected{"Button",     "complete_level", "gold_earn", "hint_used",  "word_correct",
                                            "word_wrong", "tile_tick",      "gift_open", "word_bonus", "music"};
    // Compares whole vectors, so the order of the names is fixed as well as the set.
    EXPECT_EQ(SoundSynth::Names(), expected);
    SoundSynth synth;
    // An unknown name yields an empty buffer and no exception.
    EXPECT_TRUE(synth.Render("unknown").empty());
}

TEST(SoundSynthTest, EffectsAreShortLoudEnoughAndNeverClip) {
    struct Case {
        std::string name;
        double minSeconds;
        double maxSeconds;
        float minPeak;
        float maxPeak;
    };
    // minPeak is exclusive and maxPeak inclusive, as the checks below show. A new effect needs its
    // own row here to be measured.
    const Case cases[] = {
        {"Button", 0.03, 0.15, 0.5f, 0.9f},       {"word_correct", 0.4, 1.2, 0.5f, 0.9f},
        {"word_wrong", 0.2, 0.6, 0.5f, 0.9f},     {"gold_earn", 0.2, 0.8, 0.5f, 0.9f},
        {"hint_used", 0.3, 1.0, 0.5f, 0.9f},      {"complete_level", 1.0, 2.5, 0.5f, 0.9f},
        {"gift_open", 0.4, 1.0, 0.5f, 0.9f},      {"word_bonus", 0.2, 0.8, 0.5f, 0.9f},
        // Played for every tile of a path: short and soft.
        {"tile_tick", 0.02, 0.08, 0.2f, 0.4f},
    };
    SoundSynth synth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SoundSynth::Buffer samples = synth.Render(c.name);
        EXPECT_GE(Seconds(samples), c.minSeconds);
        EXPECT_LE(Seconds(samples), c.maxSeconds);
        EXPECT_GT(Peak(samples), c.minPeak);
        EXPECT_LE(Peak(samples), c.maxPeak);
        // Starts at once and dies away without a click at the end.
        EXPECT_GT(Peak(SoundSynth::Buffer(samples.begin(), samples.begin() + 441)), 0.05f);
        EXPECT_LT(std::fabs(samples.back()), 0.01f);
    }
}

TEST(SoundSynthTest, MusicIsAQuietSeamlessLoopOfTwentyToThirtySeconds) {
    SoundSynth synth;
    const SoundSynth::Buffer music = synth.Render("music");
    EXPECT_GE(Seconds(music), 20.0);
    EXPECT_LE(Seconds(music), 30.0);
    EXPECT_LE(Peak(music), 0.6f);
    // Across the loop point the wave moves no more than between any two neighbouring samples.
    float largestStep = 0.0f;
    for (size_t i = 1; i < music.size(); ++i) largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
    // When the music loops, the last sample is followed by the first, so that jump is held to the
    // largest step found inside the piece.
    EXPECT_LE(std::fabs(music.front() - music.back()), largestStep);
    EXPECT_GT(std::fabs(music.back()), 0.0f);  // the tails wrap round, so the end is not silence
}

TEST(SoundSynthTest, RendersTheSameSamplesEveryTime) {
    // One synthesiser renders a sound twice, with other sounds in between.
    SoundSynth synth;
    std::vector<SoundSynth::Buffer> first;
    // The first pass renders the whole list before the second begins, so state left over from one
    // sound, such as a running noise generator, would show up as a difference. The floats are
    // compared exactly.
    for (const std::string& name : SoundSynth::Names()) first.push_back(synth.Render(name));
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], synth.Render(SoundSynth::Names()[i])) << SoundSynth::Names()[i];
    }
}

TEST(SoundSynthTest, EncodesSixteenBitMonoPcmWave) {
    const SoundSynth::Buffer samples{0.0f, 1.0f, -1.0f, 0.5f, 2.0f};
    const std::string wav = SoundSynth::EncodeWav(samples);
    // A 44-byte header plus two bytes for each of the five samples makes 54 bytes. It is an
    // assertion because the reads below index into the string.
    ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size field itself: 54 - 8 =
    // 46.
    EXPECT_EQ(ReadLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(wav, 20, 2), 1u);  // PCM
    EXPECT_EQ(ReadLittleEndian(wav, 22, 2), 1u);  // mono
    EXPECT_EQ(ReadLittleEndian(wav, 24, 4), static_cast<uint32_t>(SoundSynth::kSampleRate));
    // Bytes per second: one channel of two bytes per sample.
    EXPECT_EQ(ReadLittleEndian(wav, 28, 4), static_cast<uint32_t>(SoundSynth::kSampleRate * 2));
    EXPECT_EQ(ReadLittleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(ReadLittleEndian(wav, 40, 4), 2 * samples.size());
    const int16_t expected[] = {0, 32767, -32767, 16384, 32767};  // out-of-range samples are clamped
    for (size_t i = 0; i < samples.size(); ++i) {
        // The cast restores the sign: -32767 is stored as 0x8001, read as 32769, and becomes
        // -32767 again. The scale is 32767 both ways, and 0.5 gives 16383.5, which is rounded to
        // 16384.
        EXPECT_EQ(static_cast<int16_t>(ReadLittleEndian(wav, 44 + 2 * i, 2)), expected[i]) << i;
    }
}

}  // namespace
