#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/framework/ScreenObj.h"

// The start screen "menu": the play button naming the level it starts, the achievements button
// with a badge counting the rewards waiting to be claimed, the daily challenge's button, the pack
// list's button and the header with the settings panel. A button whose feature is switched off is
// hidden: none is left showing that would do nothing.
class MenuScreenObj : public ScreenObj {
public:
    static constexpr const char* kId = "menu";
    // From the screen's start to the banner.
    static constexpr float kBannerDelay = 5.0f;
    // From the screen's show to the settings panel's reload.
    static constexpr float kReloadDelay = 0.02f;

    // The badge on the achievements button and its number.
    engine::Ref<engine::GameObject> notifAchievementObj;
    engine::Ref<engine::Text> inforAchievement;
    engine::Ref<engine::GameObject> _achievementsButton;
    // The daily challenge's button; the challenge runs only with the achievements (DailyChallenge).
    engine::Ref<engine::GameObject> _dailyChallengeButton;
    // The packs button of the settings panel and the panel's button column.
    engine::Ref<engine::GameObject> _chaptersButton;
    engine::Ref<engine::RectTransform> _settingsButtonContainer;
    // The pack list's own button on the menu.
    engine::Ref<engine::GameObject> _packsButton;
    // The play button's caption: the level it starts.
    engine::Ref<engine::Text> playLevelText;

    // Applies the packs and achievements switches to the buttons that need them, starts the
    // banner wait; from then on the badge follows every change of the achievements.
    void Awake() override;
    void Show(bool back, bool immediate) override;
    void ShowScreenAnalytics() override;

    // The play button: the furthest level reached.
    void OnEventPlay();
    // Names the level the play button starts on its caption.
    void ShowPlayLevel();
    // Shows the number of achievement rewards ready to claim; nothing while achievements are off.
    void ShowAchievementNotifi();
    engine::Routine ShowBanner();
};
