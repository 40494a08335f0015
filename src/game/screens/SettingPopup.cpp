/*
 * Runs the settings panel that is repeated on several headers, with one open flag shared by all
 * its copies. The gear animates every column, while Hide and Reload put the columns in the closed
 * position without animation. The music and sound buttons change the player record first, then the
 * icons, and save before the audio source is told to read the record again. Hide is also called by
 * the session's any-button event, from Awake until OnDestroy.
 */
#include "game/screens/SettingPopup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/loop/Application.h"
#include "game/core/GameManager.h"
#include "game/framework/GameToast.h"
#include "game/framework/ScreenObjManager.h"
#include "game/framework/UIAnimation.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/SoundManager.h"
#include "game/services/MonitoringActions.h"

namespace {

constexpr const char* kLevelsHeader = "levels";
// The rate button's answer: the store page opens beside the game, or could not.
constexpr const char* kRateOpening = "Opening the store page to rate us";
constexpr const char* kRateFailed = "The store page could not be opened";

// Index 1 (on) when not muted, index 0 (off) when muted; every icon of the list.
void ShowSwitch(const std::vector<engine::Ref<engine::Image>>& icons,
                const std::vector<std::shared_ptr<engine::Sprite>>& sprites, bool muted) {
    const size_t index = muted ? 0 : 1;
    // A list too short for the wanted state leaves the icons as they are.
    if (index >= sprites.size()) return;
    for (const engine::Ref<engine::Image>& icon : icons) {
        if (icon) icon->sprite = sprites[index];
    }
}

// Gives null both without a session and without a loaded record, so callers need one check. A
// non-null result also proves that the session exists, which the music and sound handlers rely on
// when they save.
DataInGame* PlayerRecord() {
    GameManager* session = GameManager::Instance();
    return session != nullptr && session->dataInGame ? session->dataInGame.get() : nullptr;
}

}  // namespace

void SettingPopup::Awake() {
    SingletonComponent<SettingPopup>::Awake();
    if (GameManager* session = GameManager::Instance()) {
        session->OnAnyButtonClick.Add(this, &SettingPopup::Hide);
        // The subscribed session is remembered so that OnDestroy unsubscribes from that same one,
        // even if Instance has changed by then.
        session_ = session;
    }
}

void SettingPopup::OnDestroy() {
    if (GameManager* session = session_.Get()) session->OnAnyButtonClick.Remove(this, &SettingPopup::Hide);
}

void SettingPopup::Reload() {
    if (const DataInGame* record = PlayerRecord()) {
        ShowMusicIcons(record->muteMusic);
        ShowSoundIcons(record->muteSound);
    }
    CloseColumns();
    // The flag is reset together with the columns; left true, the next gear press would try to
    // close a closed panel.
    isOpenSetting_ = false;
}

void SettingPopup::OnEventSettingClicked() {
    MonitoringActions::EventButtonSettingsPressed();
    // The flag flips before the target is chosen: a press on a closed panel makes it true and
    // sends the columns to positionShow.
    isOpenSetting_ = !isOpenSetting_;
    const float target = isOpenSetting_ ? positionShow : positionHide;
    for (size_t i = 0; i < settingIcons.size(); ++i) {
        if (engine::RectTransform* gear = settingIcons[i].Get()) {
            // Angles read back within one turn, so every press spins a full turn.
            gear->localRotationZ = std::fmod(gear->localRotationZ, kGearTurn);
            UIAnimation::RotationZ(gear, kGearTurn, kToggleDuration)->Play();
        }
        // The gear and column lists may differ in length; a gear without a column at its index
        // only spins.
        if (i < buttonsSettingContainer.size()) {
            if (engine::RectTransform* column = buttonsSettingContainer[i].Get()) {
                UIAnimation::PositionY(column, target, kToggleDuration)->Play();
            }
        }
    }
}

void SettingPopup::Hide() {
    if (!isOpenSetting_) return;
    isOpenSetting_ = false;
    CloseColumns();
}

void SettingPopup::OnEventMusic() {
    DataInGame* record = PlayerRecord();
    if (record == nullptr) return;
    record->muteMusic = !record->muteMusic;
    ShowMusicIcons(record->muteMusic);
    MonitoringActions::EventClickMusic(record->muteMusic);
    GameManager::Instance()->SaveData();
    // The argument picks the source, not the mute state: false means music, true means effects.
    // The state comes from the record, so this must follow the flip above.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->MuteSource(false);
}

void SettingPopup::OnEventSound() {
    DataInGame* record = PlayerRecord();
    if (record == nullptr) return;
    record->muteSound = !record->muteSound;
    ShowSoundIcons(record->muteSound);
    MonitoringActions::EventClickSound(record->muteSound);
    GameManager::Instance()->SaveData();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->MuteSource(true);
}

void SettingPopup::OnEventHome() {
    if (ScreenObjManager* screens = ScreenObjManager::Instance()) screens->Home();
}

void SettingPopup::OnEventChapter() {
    Hide();
    if (GameManager* session = GameManager::Instance()) session->ShowHeaderInfor({kLevelsHeader});
    if (ScreenObjManager* screens = ScreenObjManager::Instance()) screens->Show(LevelsScreenObj::kId);
}

void SettingPopup::OnEventRate() {
    Hide();
    MonitoringActions::EventBtnRate();
    GameToast::Say(engine::Application::OpenURL(rateLinkAndroid) ? kRateOpening : kRateFailed);
}

void SettingPopup::ShowMusicIcons(bool muted) { ShowSwitch(musicIcons, musicSprites, muted); }

void SettingPopup::ShowSoundIcons(bool muted) { ShowSwitch(soundIcons, soundSprites, muted); }

void SettingPopup::CloseColumns() {
    for (size_t i = 0; i < buttonsSettingContainer.size(); ++i) {
        engine::RectTransform* column = buttonsSettingContainer[i].Get();
        if (column == nullptr) continue;
        // A slide still running would go on writing y and undo the closed position, so it is
        // stopped before y is set.
        if (UIAnimation* slide = UIAnimation::GetAnimation(column->gameObject, UIAnimation::Type::PositionY)) slide->Stop();
        column->anchoredPosition.y = positionHide;
    }
}

