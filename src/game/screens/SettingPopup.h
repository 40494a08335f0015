#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/framework/SingletonComponent.h"

class GameManager;

// The drop-down settings panel of the screen headers: a gear that spins and slides a column of
// buttons down (music and sound switches, home, packs, rate). It is not a popup of the popup
// manager; it closes whenever any popup opens or any button raises the session's any-button event.
// Entry i of the icon, column and gear lists belongs to the header of one screen.
class SettingPopup : public SingletonComponent<SettingPopup> {
public:
    // Gear spin and column slide of the gear button.
    static constexpr float kToggleDuration = 0.2f;
    static constexpr float kGearTurn = 360.0f;

    // The game's store page, opened by the rate button (set in the scene).
    std::string rateLinkAndroid = "https://play.google.com/store/apps/details?id=com.example.game";
    // Index 0: switched off, index 1: switched on.
    std::vector<std::shared_ptr<engine::Sprite>> soundSprites;
    std::vector<std::shared_ptr<engine::Sprite>> musicSprites;
    std::vector<engine::Ref<engine::Image>> musicIcons;
    std::vector<engine::Ref<engine::Image>> soundIcons;
    // The sliding button columns.
    std::vector<engine::Ref<engine::RectTransform>> buttonsSettingContainer;
    // The gear icons.
    std::vector<engine::Ref<engine::RectTransform>> settingIcons;
    // Anchored y of a column when open and when closed.
    float positionShow = 225.0f;
    float positionHide = 790.0f;

    bool IsOpenSetting() const { return isOpenSetting_; }

    // Subscribes Hide to the session's any-button event.
    void Awake() override;
    void OnDestroy() override;

    // Shows the stored switches on every header and closes every column at once.
    void Reload();
    // The gear: spins every gear one turn and slides every column open or closed.
    void OnEventSettingClicked();
    // Closes an open panel at once.
    void Hide();
    void OnEventMusic();
    void OnEventSound();
    void OnEventHome();
    void OnEventChapter();
    // Opens the store page in the browser and says so on the toast.
    void OnEventRate();

private:
    void ShowMusicIcons(bool muted);
    void ShowSoundIcons(bool muted);
    // Stops a running slide of every column and puts it at the closed position.
    void CloseColumns();

    bool isOpenSetting_ = false;
    engine::Ref<GameManager> session_;  // the session whose event Hide is subscribed to
};
