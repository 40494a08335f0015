#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "game/framework/ScreenObj.h"

// The start screen "menu": the play button, the achievements button with a badge counting the
// rewards waiting to be claimed, and the header with the settings panel.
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
    engine::Ref<engine::GameObject> _dailyChallengeButton;
    // The packs button of the settings panel and the panel's button column.
    engine::Ref<engine::GameObject> _chaptersButton;
    engine::Ref<engine::RectTransform> _settingsButtonContainer;

    // Applies the packs and achievements switches, hides the daily challenge, starts the banner
    // wait; from then on the badge follows every change of the achievements.
    void Awake() override;
    void Show(bool back, bool immediate) override;
    void ShowScreenAnalytics() override;

    // The play button: the furthest level reached.
    void OnEventPlay();
    // Shows the number of achievement rewards ready to claim; nothing while achievements are off.
    void ShowAchievementNotifi();
    engine::Routine ShowBanner();
};
