/*
 * Sets the mute state of the music and effects sources from the player record and plays effects
 * looked up by name. Start applies both mutes before starting the music, so a muted player does
 * not hear its opening.
 */
#include "game/screens/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

void SoundManager::Start() {
    MuteSource(false);
    MuteSource(true);
    if (musicSource && musicSource->clip && !musicSource->IsPlaying()) musicSource->Play();
}

void SoundManager::MuteSource(bool sound) {
    const GameManager* session = GameManager::Instance();
    // Without a session or record, the source keeps the mute state it has.
    if (session == nullptr || !session->GetDataInGame()) return;
    const DataInGame& record = *session->GetDataInGame();
    if (sound) {
        if (soundSource) soundSource->SetMute(record.muteSound);
    } else if (musicSource) {
        musicSource->SetMute(record.muteMusic);
    }
}

void SoundManager::ButtonClickedSound() { SoundPlayOneShot(BUTTON_SOUND); }

void SoundManager::SoundPlayOneShot(const std::string& nameSound) {
    // The match is exact, including case.
    const auto found = std::find_if(soundClipInfors.begin(), soundClipInfors.end(),
                                    [&nameSound](const SoundClipInfor& info) { return info.id == nameSound; });
    if (found == soundClipInfors.end()) {
        engine::Log::Error("[SoundManager] No sound named " + nameSound);
        return;
    }
    if (soundSource) soundSource->PlayOneShot(found->audioClip);
}
