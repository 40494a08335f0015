#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonComponent.h"

// A named sound effect of the scene's list.
struct SoundClipInfor {
    std::string id;
    std::shared_ptr<engine::AudioClip> audioClip;
};

// The game's two audio sources, background music and effects, with the mute switches of the
// player record. Effects are played by name.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    // The effect every element with a SoundButton plays when touched.
    static constexpr const char* BUTTON_SOUND = "Button";

    // Filled in the scene; must hold every effect name the game plays.
    std::vector<SoundClipInfor> soundClipInfors;
    // Set up in the scene with the music clip and looping; started here once the mutes are applied.
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;

    // Applies both stored mute switches, then starts the music.
    void Start() override;

    // Applies the stored switch to the effects source (sound) or to the music source.
    void MuteSource(bool sound);
    void ButtonClickedSound();
    // Plays the first clip whose id equals nameSound once on the effects source, over whatever
    // plays already. An unknown name is logged.
    void SoundPlayOneShot(const std::string& nameSound);
};
