/*
 * Synthesises the game's sounds by adding decaying sine partials and smoothed noise into a buffer
 * of float samples, and packs such a buffer as a WAV file. Render picks a recipe by name; a recipe
 * sizes its buffer, mixes in notes, noise and sparkles, may soften the result, and scales it to a
 * chosen peak last. Levels inside a recipe therefore matter only relative to each other. The
 * random state is shared by noise and sparkles, so the order in which a recipe calls them shapes
 * what is heard.
 */
#include "sound_synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Emits the lowest byte first, whatever the byte order of the machine: 0x1234 in 2 bytes gives 34
// then 12.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// Rounds to the nearest sample, so a product that lands just under a whole number does not lose
// one.
size_t Samples(double seconds) { return static_cast<size_t>(std::lround(seconds * SoundSynth::kSampleRate)); }

}  // namespace

// Each triple is a partial: its frequency as a multiple of the note's, its gain, and a factor on
// the note's decay time. In the bell, 3.01 and 4.2 are off the whole multiples, which gives a
// metallic ring, and higher partials die sooner.
const SoundSynth::Timbre SoundSynth::kSine{{1.0, 1.0, 1.0}};
const SoundSynth::Timbre SoundSynth::kBell{{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {3.01, 0.15, 0.4}, {4.2, 0.06, 0.3}};
const SoundSynth::Timbre SoundSynth::kPluck{{1.0, 1.0, 1.0}, {2.0, 0.4, 0.5}, {3.0, 0.15, 0.35}};
// Odd multiples with gains near 1/3, 1/5 and 1/7, as in a square wave, all decaying at the same
// rate.
const SoundSynth::Timbre SoundSynth::kBuzz{{1.0, 1.0, 1.0}, {3.0, 0.33, 1.0}, {5.0, 0.2, 1.0}, {7.0, 0.14, 1.0}};
const SoundSynth::Timbre SoundSynth::kBrass{
    {1.0, 1.0, 1.0}, {2.0, 0.5, 0.9}, {3.0, 0.33, 0.8}, {4.0, 0.2, 0.7}, {5.0, 0.12, 0.6}};

const std::vector<std::string>& SoundSynth::Names() {
    // These names must match the comparisons in Render: a name listed here without a branch there
    // would yield an empty buffer.
    static const std::vector<std::string> names{"Button",     "complete_level", "gold_earn", "hint_used", "word_correct",
                                                "word_wrong", "tile_tick",      "gift_open", "word_bonus", "music"};
    return names;
}

// Resetting the random state makes a sound independent of which sounds were rendered before it. An
// unknown name returns an empty buffer, not an error.
SoundSynth::Buffer SoundSynth::Render(const std::string& name) {
    // Every sound draws the same random numbers on every run.
    randomState_ = 0x9E3779B97F4A7C15ull;
    if (name == "Button") return Button();
    if (name == "complete_level") return CompleteLevel();
    if (name == "gold_earn") return GoldEarn();
    if (name == "hint_used") return HintUsed();
    if (name == "word_correct") return WordCorrect();
    if (name == "word_wrong") return WordWrong();
    if (name == "tile_tick") return TileTick();
    if (name == "gift_open") return GiftOpen();
    if (name == "word_bonus") return WordBonus();
    if (name == "music") return Music();
    return {};
}

std::string SoundSynth::EncodeWav(const Buffer& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk's header make 36. With 100 samples the data is 200 bytes, this field 236 and
    // the file 244.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kSampleRate, 4);
    PutLittleEndian(out, kSampleRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);                // bytes per frame
    PutLittleEndian(out, 16, 2);               // bits per sample
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes first because a value beyond 16 bits would not survive the cast below.
        // Scaling by 32767 keeps both signs symmetric, so -1.0 becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        PutLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
    }
    return out;
}

// Equal temperament: note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 and 57
// gives 220.
double SoundSynth::Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Adds the note to what the buffer already holds, so notes can overlap. Without wrap, whatever
// runs past the end is cut off; with wrap it continues from the start, which needs a buffer that
// is not empty.
void SoundSynth::AddNote(Buffer& buffer, const Note& note, bool wrap) {
    const size_t first = Samples(note.start);
    const size_t count = Samples(note.length);
    const Timbre& timbre = note.timbre != nullptr ? *note.timbre : kSine;
    // A glideTo of zero or less means a steady pitch.
    const double glide = note.glideTo > 0.0 ? note.glideTo : note.frequency;
    // Phase is summed sample by sample because the frequency may glide; computing it from the
    // current frequency and elapsed time would bend the pitch wrongly.
    std::vector<double> phases(timbre.size(), 0.0);
    // Each partial's exponential decay, applied one sample at a time.
    std::vector<double> levels;
    std::vector<double> fades;
    for (const Partial& partial : timbre) {
        levels.push_back(partial.gain);
        // The factor that brings a partial to 1/e, about 37%, after decay times decayScale
        // seconds. For a bell with decay 0.22 the second partial takes 0.22 * 0.6 = 0.132 s.
        fades.push_back(std::exp(-1.0 / (note.decay * partial.decayScale * kSampleRate)));
    }
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (wrap) {
            at %= buffer.size();
        } else if (at >= buffer.size()) {
            break;
        }
        const double t = static_cast<double>(i) / kSampleRate;
        // The glide is linear in hertz: from 1400 to 800 it passes 1100 halfway through the note.
        const double frequency = note.frequency + (glide - note.frequency) * (t / note.length);
        const double attack = note.attack > 0.0 ? std::min(1.0, t / note.attack) : 1.0;
        // Ramps to zero over the last release seconds, so the note ends without a click. With
        // length 0.6 and release 0.1 it is at full level until 0.5 s and at half at 0.55 s.
        const double release = std::clamp((note.length - t) / note.release, 0.0, 1.0);
        double value = 0.0;
        for (size_t k = 0; k < timbre.size(); ++k) {
            const double partialFrequency = frequency * timbre[k].ratio;
            // Phase and decay advance even while a partial is muted, so one that glides back below
            // the limit resumes where it would have been.
            phases[k] += kTwoPi * partialFrequency / kSampleRate;
            // Overtones above the Nyquist frequency would fold back as noise.
            if (partialFrequency < kSampleRate / 2.0) value += levels[k] * std::sin(phases[k]);
            levels[k] *= fades[k];
        }
        buffer[at] += static_cast<float>(note.gain * attack * release * value);
    }
}

// Draws one random number per sample written, so changing a noise's length also changes the
// sparkles added after it.
void SoundSynth::AddNoise(Buffer& buffer, double start, double length, double gain) {
    const size_t first = Samples(start);
    const size_t count = Samples(length);
    double smoothed = 0.0;
    for (size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        // Maps the random value to -1..1 and moves only 35% of the way towards it, which dulls the
        // harshest highs.
        smoothed += 0.35 * ((NextRandom() * 2.0 - 1.0) - smoothed);
        // Used squared below: halfway through, the noise is down to a quarter of its gain.
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(count);
        buffer[first + i] += static_cast<float>(gain * fade * fade * smoothed);
    }
}

// Scatters short bell notes with start times between from and to. Each takes three random numbers,
// for start, pitch and gain in that order; reordering these lines would change the sounds that use
// it.
void SoundSynth::AddSparkles(Buffer& buffer, int count, double from, double to, double gain) {
    for (int i = 0; i < count; ++i) {
        Note sparkle;
        sparkle.start = from + (to - from) * NextRandom();
        sparkle.frequency = 3000.0 + 2200.0 * NextRandom();
        sparkle.length = 0.12;
        sparkle.attack = 0.002;
        sparkle.decay = 0.035;
        sparkle.gain = gain * (0.6 + 0.4 * NextRandom());
        sparkle.timbre = &kBell;
        AddNote(buffer, sparkle);
    }
}

// One-pole filter, in place: each output moves a fraction alpha towards the input, and a higher
// cutoff gives a larger alpha. It lowers the peak, so recipes call it before Normalize.
void SoundSynth::LowPass(Buffer& buffer, double cutoff) {
    const double alpha = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
    double state = 0.0;
    for (float& sample : buffer) {
        state += alpha * (sample - state);
        sample = static_cast<float>(state);
    }
}

// Scales up as well as down: with a loudest sample of 2.0 and a peak of 0.8, each sample is
// multiplied by 0.4. A silent or empty buffer is left alone, which avoids dividing by zero.
void SoundSynth::Normalize(Buffer& buffer, float peak) {
    float loudest = 0.0f;
    for (float sample : buffer) loudest = std::max(loudest, std::fabs(sample));
    if (loudest <= 0.0f) return;
    for (float& sample : buffer) sample *= peak / loudest;
}

// Returns a value from 0 up to but not including 1. The state must not be zero, since shifts and
// xors would keep it there for good.
double SoundSynth::NextRandom() {
    // xorshift64*
    randomState_ ^= randomState_ >> 12;
    randomState_ ^= randomState_ << 25;
    randomState_ ^= randomState_ >> 27;
    // Dropping 11 of 64 bits leaves 53, as many as a double holds exactly, and the divisor is 2 to
    // the 53rd.
    return static_cast<double>((randomState_ * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

// A soft tick: a quick falling blip over a breath of noise.
SoundSynth::Buffer SoundSynth::Button() {
    Buffer out(Samples(0.09), 0.0f);
    Note blip;
    blip.frequency = 1400.0;
    blip.glideTo = 800.0;
    blip.length = 0.09;
    blip.attack = 0.001;
    // The blip lasts five times its decay, so it has faded below 1% by the end of the buffer.
    blip.decay = 0.018;
    AddNote(out, blip);
    AddNoise(out, 0.0, 0.006, 0.35);
    Normalize(out, 0.7f);
    return out;
}

// A rising major arpeggio of bells.
SoundSynth::Buffer SoundSynth::WordCorrect() {
    Buffer out(Samples(0.85), 0.0f);
    const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        Note bell;
        // The bells overlap: the last starts at 0.21 s and ends at 0.81 s, inside the 0.85 s
        // buffer. Longer bells or wider steps need a longer buffer, or their tails are cut.
        bell.start = 0.07 * i;
        bell.frequency = Midi(notes[i]);
        bell.length = 0.6;
        bell.attack = 0.003;
        bell.decay = 0.22;
        bell.release = 0.1;
        // The top note is held back so that it does not stand out from the three below it.
        bell.gain = i == 3 ? 0.7 : 1.0;
        bell.timbre = &kBell;
        AddNote(out, bell);
    }
    Normalize(out, 0.85f);
    return out;
}

// A plucked rising fifth with a glint on top: brighter and shorter than a found word's bells.
SoundSynth::Buffer SoundSynth::WordBonus() {
    Buffer out(Samples(0.5), 0.0f);
    const int notes[] = {79, 86};  // G5 D6
    for (int i = 0; i < 2; ++i) {
        // Fields not named here keep Note's defaults.
        AddNote(out, {.start = 0.06 * i, .frequency = Midi(notes[i]), .length = 0.4, .attack = 0.002, .decay = 0.12, .release = 0.08,
                      .timbre = &kPluck});
    }
    AddSparkles(out, 4, 0.08, 0.2, 0.25);
    Normalize(out, 0.8f);
    return out;
}

// Two low, falling, softened buzzes.
SoundSynth::Buffer SoundSynth::WordWrong() {
    Buffer out(Samples(0.42), 0.0f);
    const double starts[] = {0.0, 0.17};
    // Start and end pitch of each buzz; the second begins below where the first one stops.
    const double pitches[][2] = {{150.0, 132.0}, {122.0, 98.0}};
    // The first buzz ends at 0.14 s, which leaves a 0.03 s gap before the second. That one ends at
    // 0.41 s, just inside the buffer.
    const double lengths[] = {0.14, 0.24};
    for (int i = 0; i < 2; ++i) {
        Note buzz;
        buzz.start = starts[i];
        buzz.frequency = pitches[i][0];
        buzz.glideTo = pitches[i][1];
        buzz.length = lengths[i];
        buzz.attack = 0.006;
        buzz.decay = 0.15;
        buzz.release = 0.04;
        buzz.timbre = &kBuzz;
        AddNote(out, buzz);
    }
    LowPass(out, 1400.0);
    // Sustained overtones sound louder than struck ones: kept lower.
    Normalize(out, 0.6f);
    return out;
}

// A tile joining the path: a soft, short wooden tick, a rounded blip over a breath of noise,
// kept well below the other effects since it plays for every letter.
SoundSynth::Buffer SoundSynth::TileTick() {
    Buffer out(Samples(0.05), 0.0f);
    AddNote(out, {.frequency = 1250.0, .glideTo = 950.0, .length = 0.05, .attack = 0.0015, .decay = 0.009, .release = 0.01,
                  .timbre = &kPluck});
    AddNoise(out, 0.0, 0.004, 0.2);
    // Filtered after the noise is mixed in, so that both the blip and the noise are rounded.
    LowPass(out, 5000.0);
    Normalize(out, 0.3f);
    return out;
}

// The classic two-note coin with a shimmer.
SoundSynth::Buffer SoundSynth::GoldEarn() {
    Buffer out(Samples(0.55), 0.0f);
    Note low;
    low.frequency = Midi(95);  // B6
    low.length = 0.09;
    low.attack = 0.002;
    low.decay = 0.06;
    low.timbre = &kBell;
    AddNote(out, low);
    // Copies low, so the attack and the bell timbre carry over; a change to them above reaches
    // both notes.
    Note high = low;
    // Starts 0.02 s before the low note ends, so the two join without a gap.
    high.start = 0.07;
    high.frequency = Midi(100);  // E7
    high.length = 0.45;
    high.decay = 0.14;
    high.release = 0.08;
    AddNote(out, high);
    AddSparkles(out, 7, 0.08, 0.38, 0.18);
    Normalize(out, 0.8f);
    return out;
}

// A box torn open: a papery pop, a rising whoosh as the lid flies off, then a quick bright
// arpeggio of bells in a shower of sparkles.
SoundSynth::Buffer SoundSynth::GiftOpen() {
    Buffer out(Samples(0.8), 0.0f);
    AddNoise(out, 0.0, 0.06, 0.9);
    // A decay of 10 s loses only about 2% over 0.2 s, so attack and release alone shape the
    // whoosh.
    AddNote(out, {.frequency = 320.0, .glideTo = 1100.0, .length = 0.2, .attack = 0.01, .decay = 10.0, .release = 0.08, .gain = 0.35});
    const int arpeggio[] = {91, 95, 98, 103};  // G6 B6 D7 G7
    for (int i = 0; i < 4; ++i) {
        // The bells start at 0.1, 0.145, 0.19 and 0.235 s, while the whoosh is still rising, and
        // the last ends at 0.735 s.
        AddNote(out, {.start = 0.1 + 0.045 * i, .frequency = Midi(arpeggio[i]), .length = 0.5, .attack = 0.002, .decay = 0.16, .release = 0.1,
                      .gain = i == 3 ? 0.8 : 0.6, .timbre = &kBell});
    }
    AddSparkles(out, 9, 0.14, 0.55, 0.16);
    LowPass(out, 9000.0);
    Normalize(out, 0.8f);
    return out;
}

// An upward sweep under a run of pentatonic bells.
SoundSynth::Buffer SoundSynth::HintUsed() {
    Buffer out(Samples(0.65), 0.0f);
    Note sweep;
    sweep.frequency = 500.0;
    sweep.glideTo = 1500.0;
    sweep.length = 0.4;
    sweep.attack = 0.05;
    // Far longer than the sweep itself, so its level stays almost flat between attack and release.
    sweep.decay = 10.0;
    sweep.release = 0.15;
    sweep.gain = 0.45;
    AddNote(out, sweep);
    const int run[] = {84, 86, 88, 91, 93, 96};  // C6 D6 E6 G6 A6 C7
    for (int i = 0; i < 6; ++i) {
        Note bell;
        // The sixth bell starts at 0.29 s and ends at 0.59 s, inside the 0.65 s buffer.
        bell.start = 0.04 + 0.05 * i;
        bell.frequency = Midi(run[i]);
        bell.length = 0.3;
        bell.attack = 0.002;
        bell.decay = 0.1;
        bell.gain = 0.35;
        bell.timbre = &kBell;
        AddNote(out, bell);
    }
    Normalize(out, 0.8f);
    return out;
}

// A short brass call, then a ringing C major chord.
SoundSynth::Buffer SoundSynth::CompleteLevel() {
    Buffer out(Samples(1.9), 0.0f);
    const int call[] = {67, 72, 76, 79};  // G4 C5 E5 G5
    for (int i = 0; i < 4; ++i) {
        Note horn;
        horn.start = 0.14 * i;
        horn.frequency = Midi(call[i]);
        // The fourth horn starts at 0.42 s and is held for 0.3 s, ending at 0.72 s just as the
        // chord enters. Changing the spacing or this length means moving the starts of the chord,
        // ring and sparkles too.
        horn.length = i == 3 ? 0.3 : 0.15;
        horn.attack = 0.015;
        horn.decay = 0.5;
        horn.release = 0.05;
        horn.gain = 0.7;
        horn.timbre = &kBrass;
        AddNote(out, horn);
    }
    for (int pitch : {72, 76, 79, 84}) {  // C5 E5 G5 C6
        Note chord;
        chord.start = 0.72;
        chord.frequency = Midi(pitch);
        // Ends at 1.87 s, so the release completes before the 1.9 s buffer does.
        chord.length = 1.15;
        chord.attack = 0.02;
        chord.decay = 0.8;
        chord.release = 0.35;
        chord.gain = 0.5;
        chord.timbre = &kBrass;
        AddNote(out, chord);
    }
    Note ring;
    ring.start = 0.72;
    ring.frequency = Midi(96);  // C7
    ring.length = 1.0;
    ring.attack = 0.003;
    ring.decay = 0.35;
    ring.release = 0.2;
    ring.gain = 0.35;
    ring.timbre = &kBell;
    AddNote(out, ring);
    AddSparkles(out, 6, 0.72, 1.2, 0.12);
    LowPass(out, 6000.0);
    Normalize(out, 0.85f);
    return out;
}

// Eight bars at 90 beats a minute over Cmaj7 - Am7 - Fmaj7 - G6, two bars each: a soft pad, a
// plucked arpeggio in eighths and a bass on beats one and three. Tails wrap round to the start,
// so the loop joins without a seam.
SoundSynth::Buffer SoundSynth::Music() {
    constexpr double kBeat = 60.0 / 90.0;
    constexpr int kBarsPerChord = 2;
    struct Chord {
        int bass;
        int tones[4];
    };
    const Chord chords[] = {
        {36, {60, 64, 67, 71}},  // Cmaj7
        {45, {57, 60, 64, 67}},  // Am7
        {41, {53, 57, 60, 64}},  // Fmaj7
        {43, {55, 59, 62, 64}},  // G6
    };
    // Indices into a chord's tones, one per eighth note: up to the top tone, back down, then a
    // turn between the second and third.
    const int arpeggio[] = {0, 1, 2, 3, 2, 1, 2, 1};
    constexpr double kChordLength = kBarsPerChord * 4 * kBeat;
    // A chord lasts 8 beats, about 5.33 s, and the whole loop about 21.33 s. The length is exactly
    // that of the bars, with no room for tails, because the notes are added with wrap.
    Buffer out(Samples(4 * kChordLength), 0.0f);
    for (int c = 0; c < 4; ++c) {
        const Chord& chord = chords[c];
        const double chordStart = c * kChordLength;
        for (int tone : chord.tones) {
            // Two slightly detuned voices make the pad breathe.
            for (double detune : {0.998, 1.002}) {
                Note pad;
                pad.start = chordStart;
                pad.frequency = Midi(tone) * detune;
                // The pad outlasts its chord by 1.2 s and its release begins 0.4 s before the
                // change, so it fades while the next pad swells. The last chord's tail falls under
                // the first chord.
                pad.length = kChordLength + 1.2;
                pad.attack = 0.9;
                // Practically no decay: the attack and release do the shaping.
                pad.decay = 1000.0;
                pad.release = 1.6;
                pad.gain = 0.07;
                pad.timbre = &kPluck;
                AddNote(out, pad, true);
            }
        }
        for (int bar = 0; bar < kBarsPerChord; ++bar) {
            const double barStart = chordStart + bar * 4 * kBeat;
            for (int step = 0; step < 8; ++step) {
                Note pluck;
                pluck.start = barStart + step * kBeat / 2.0;
                // An octave above the pad's tones, which keeps the arpeggio clear of it.
                pluck.frequency = Midi(chord.tones[arpeggio[step]] + 12);
                // Eighths are a third of a second apart, so up to three plucks ring together.
                pluck.length = 0.9;
                pluck.attack = 0.004;
                pluck.decay = 0.32;
                pluck.release = 0.2;
                // The first pluck of a bar is louder, to mark the beat.
                pluck.gain = step == 0 ? 0.26 : 0.2;
                pluck.timbre = &kPluck;
                AddNote(out, pluck, true);
            }
            for (int beat : {0, 2}) {
                Note bass;
                bass.start = barStart + beat * kBeat;
                bass.frequency = Midi(chord.bass);
                // Two beats long, so each bass note ends as the next one starts.
                bass.length = 2.0 * kBeat;
                bass.attack = 0.01;
                bass.decay = 0.7;
                bass.release = 0.25;
                bass.gain = 0.4;
                bass.timbre = &kPluck;
                AddNote(out, bass, true);
            }
        }
    }
    // Done once the wrapped tails are in, since they add to the level at the start of the loop.
    Normalize(out, 0.45f);
    return out;
}
