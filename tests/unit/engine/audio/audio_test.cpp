/*
 * Tests audio clips and sources in two settings: without a device, where playing is only timed by
 * the engine's clock, and with a real mixer, where channels and volumes are read back from
 * SDL_mixer. Both use WAV files generated on the spot, so the expected lengths are known exactly.
 * The base fixture owns the engine, a folder for the files and one source, and records each
 * announced play as "object:clip". The device fixture adds only the opening of the device and the
 * channel queries.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/TestHost.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// WAV headers and samples store the low byte first: 22050 is 0x5622, so two bytes come out as 22
// 56 in hex.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit 22050 Hz sine tone of the given length.
std::string Wav(double seconds) {
    constexpr uint32_t kRate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 2 bytes a frame. Half a second is 11025 frames, so 22050
    // data bytes and a size of 22086.
    PutLittleEndian(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kRate, 4);
    // Bytes per second, then bytes per frame and bits per sample; the three must agree with 16-bit
    // mono.
    PutLittleEndian(out, kRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double sample = std::sin(2.0 * 3.14159265 * 440.0 * i / kRate) * 8000.0;
        // Going through int16_t keeps the two's complement bits of negative samples: -1 is written
        // as FF FF. The peak of 8000 is well inside the 16-bit range.
        PutLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(sample)), 2);
    }
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        // The test's name is part of the folder, so tests of this suite running side by side do
        // not remove each other's files.
        dir = fs::path(testing::TempDir()) /
              ("lexicomb-audio-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        playedHandler = AudioSystem::Played().Add([this](const AudioSource& from, const std::string& name) {
            played.push_back(from.gameObject->name + ":" + name);
        });
        source = GameObject::Create("sfx")->AddComponent<AudioSource>();
    }
    ~AudioTest() override {
        // The handler captures this and writes to played. Members are destroyed in reverse order,
        // the engine last, so the handler must be gone before played is.
        AudioSystem::Played().Remove(playedHandler);
        fs::remove_all(dir);
    }

    std::shared_ptr<AudioClip> WriteClip(const std::string& fileName, double seconds) {
        const fs::path path = dir / fileName;
        std::ofstream(path, std::ios::binary) << Wav(seconds);
        return AudioClip::Load(path.string());
    }

    testing_support::TestHost host;
    fs::path dir;
    uint64_t playedHandler = 0;
    std::vector<std::string> played;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, SilentClipKeepsNameAndWavLength) {
    ASSERT_FALSE(AudioSystem::HasDevice());
    const auto clip = WriteClip("tile_pop.wav", 0.5);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "tile_pop");
    // With no chunk decoded, the length has to come from the WAV data itself: 11025 frames at
    // 22050 Hz.
    EXPECT_NEAR(clip->Length(), 0.5f, 0.001f);
    EXPECT_EQ(clip->Chunk(), nullptr);
}

TEST_F(AudioTest, MissingClipLogsAndIsNull) {
    EXPECT_FALSE(AudioClip::Load((dir / "nothing.wav").string()));
    EXPECT_TRUE(host.Logged("Audio clip not found"));
}

TEST_F(AudioTest, SilentPlayLastsTheClipLengthOrUntilStopWhenLooping) {
    source->clip = WriteClip("music.wav", 0.5);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The two advances reach 0.4 and then 0.6 seconds, on either side of the clip's 0.5.
    host.Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    host.Advance(0.2);
    EXPECT_FALSE(source->IsPlaying()) << "a one-time play ends with its clip";

    source->loop = true;
    source->Play();
    host.Advance(2.0);
    EXPECT_TRUE(source->IsPlaying()) << "a looping play goes on";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    // The source still loops here, so only the deactivation can end this play.
    source->Play();
    source->gameObject->SetActive(false);
    EXPECT_FALSE(source->IsPlaying()) << "deactivation stops the source";
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "an inactive source does not play";
    EXPECT_TRUE(host.Logged("is disabled"));
}

TEST_F(AudioTest, PlayedEventNamesEveryUnmutedPlay) {
    const auto pop = WriteClip("pop.wav", 0.1);
    const auto ding = WriteClip("ding.wav", 0.1);
    source->clip = pop;
    source->Play();
    source->PlayOneShot(ding);
    source->PlayOneShot(ding);  // one-shots overlap: each is announced
    EXPECT_EQ(played, (std::vector<std::string>{"sfx:pop", "sfx:ding", "sfx:ding"}));

    played.clear();
    source->SetMute(true);
    EXPECT_TRUE(source->IsMuted());
    // Muting holds back the event but not the play: the source still counts as playing below.
    source->Play();
    source->PlayOneShot(ding);
    EXPECT_TRUE(played.empty()) << "a muted source plays without being heard";
    EXPECT_TRUE(source->IsPlaying());

    source->SetMute(false);
    // No game time has passed since the muted 0.1 second play began, so the final check shows that
    // a source without a clip does not count as playing.
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(played.empty()) << "nothing to play";
    EXPECT_FALSE(source->IsPlaying());
}

// With SDL's dummy audio driver a real device opens and the mixer consumes sound in real time;
// the clips are long enough to still be playing when checked.
class AudioDeviceTest : public AudioTest {
protected:
    // GoogleTest calls this after the constructor, so the source already exists when the device
    // opens. A skip here also keeps the test body from running.
    void SetUp() override {
        AudioSystem::Init(true);
        if (!AudioSystem::HasDevice()) GTEST_SKIP() << "no audio device";
    }

    static int PlayingChannels() { return Mix_Playing(-1); }
    // The volume of every channel that plays, in channel order.
    static std::vector<int> PlayingVolumes() {
        std::vector<int> volumes;
        // Passing -1 only asks: Mix_AllocateChannels returns the channel count and Mix_Volume the
        // current volume, with nothing changed.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel) != 0) volumes.push_back(Mix_Volume(channel, -1));
        }
        return volumes;
    }
};

TEST_F(AudioDeviceTest, ClipDecodesToAChunk) {
    const auto clip = WriteClip("long.wav", 2.0);
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 2.0f, 0.01f);
}

TEST_F(AudioDeviceTest, PlayReplacesOneShotsOverlapAndStopEndsAll) {
    const auto music = WriteClip("music.wav", 5.0);
    const auto effect = WriteClip("effect.wav", 5.0);
    source->clip = music;
    source->Play();
    source->Play();
    EXPECT_EQ(PlayingChannels(), 1) << "Play replaces what Play started";
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(effect);
    source->PlayOneShot(effect);
    // One channel for Play and one for each one-shot. The other source makes it four, and Stop
    // then ends this source's three and leaves one.
    EXPECT_EQ(PlayingChannels(), 3);

    auto* other = GameObject::Create("other")->AddComponent<AudioSource>();
    other->clip = effect;
    other->Play();
    EXPECT_EQ(PlayingChannels(), 4);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(PlayingChannels(), 1) << "another source's sound goes on";
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioDeviceTest, MuteSilencesEverythingAndUnmuteRestoresTheVolume) {
    const auto effect = WriteClip("effect.wav", 5.0);
    source->volume = 0.5f;
    source->clip = effect;
    source->Play();
    source->PlayOneShot(effect);
    // SDL_mixer volumes run from 0 to 128, so a volume of 0.5 gives 64 on both channels.
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 64}));
    source->SetMute(true);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0}));
    // A one-shot started while muted still takes a channel, at volume 0, and must be raised with
    // the others on unmuting.
    source->PlayOneShot(effect);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{0, 0, 0}));
    source->SetMute(false);
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{64, 64, 64}));
    source->volume = 1.0f;
    // The volume is a plain field, so a change reaches the channels only with the next frame,
    // while SetMute acts at once.
    host.Step();
    EXPECT_EQ(PlayingVolumes(), (std::vector<int>{128, 128, 128})) << "volume follows the field";
}

TEST_F(AudioDeviceTest, DestroyingTheSourceStopsItsSounds) {
    const auto effect = WriteClip("effect.wav", 5.0);
    source->PlayOneShot(effect);
    EXPECT_EQ(PlayingChannels(), 1);
    Destroy(source->gameObject);
    // The sounds are checked after one frame, which gives the destruction time to be carried out.
    host.Step();
    EXPECT_EQ(PlayingChannels(), 0);
}

// An ending game stops the device without closing it: nothing plays, no source owns a channel,
// and the next Init opens a device again.
TEST_F(AudioDeviceTest, StopHaltsEveryChannelAndInitOpensAgain) {
    const auto effect = WriteClip("effect.wav", 5.0);
    source->clip = effect;
    source->Play();
    source->PlayOneShot(effect);
    EXPECT_EQ(PlayingChannels(), 2);
    AudioSystem::Stop();
    EXPECT_FALSE(AudioSystem::HasDevice());
    EXPECT_EQ(PlayingChannels(), 0);
    EXPECT_FALSE(source->IsPlaying());
    // The one-shot must be ignored while stopped, and the same source must work again after Init
    // without being recreated.
    source->PlayOneShot(effect);
    EXPECT_EQ(PlayingChannels(), 0) << "a stopped device plays nothing";
    AudioSystem::Init(true);
    ASSERT_TRUE(AudioSystem::HasDevice());
    source->PlayOneShot(effect);
    EXPECT_EQ(PlayingChannels(), 1);
}

}  // namespace
