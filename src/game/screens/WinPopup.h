#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"
#include "game/services/AdsPlacement.h"
#include "game/services/RewardedButton.h"

// The dialog of a won level (popup "win"): it advances the player's progress, fills the
// pack-progress bar and pays its bonus every COMPLETED_STAGES_EARN_GOLD levels, and leads on: in a
// normal level to the next level, in the daily challenge to its reward (doubled by a rewarded
// advert) and back to the menu.
class WinPopup : public Popup {
public:
    static constexpr const char* kId = "win";
    static constexpr AdsPlacement RewardedAdsId = AdsPlacement::BoostedWinGameRewardRewarded;
    static constexpr AdsPlacement InterstitialAdsId = AdsPlacement::WinGameInterstitial;
    // The bar waits this long, then moves for this long, by at most kSliderStep a frame.
    static constexpr float kSliderDelay = 0.1f;
    static constexpr float kSliderTime = 1.0f;
    static constexpr float kSliderStep = 0.005f;
    // From a daily reward button to the menu.
    static constexpr float kDailyCloseDelay = 0.5f;

    // The lower part of the dialog in the daily challenge and in a normal level.
    engine::Ref<engine::GameObject> dailyWinObj;
    engine::Ref<engine::GameObject> normalWinObj;
    // The pack-progress bar, its fill (0 to 1) and its text of levels done out of the total.
    engine::Ref<engine::GameObject> progressSliderObj;
    engine::Ref<engine::Image> progressSlider;
    engine::Ref<engine::Text> progressText;
    // Shown while the completed-pack switch is on.
    engine::Ref<engine::GameObject> _sliderCompletedPack;
    // The win effect: its particle systems play each time the dialog opens.
    engine::Ref<engine::GameObject> effWin;
    engine::Ref<engine::Text> dailyRewardText;
    // Where the gold flies from: the bonus, the doubled daily reward, the plain daily reward.
    engine::Ref<engine::RectTransform> rewardPoint;
    engine::Ref<engine::RectTransform> x2RewardPoint;
    engine::Ref<engine::RectTransform> noTksPoint;
    engine::Ref<engine::Button> btn_x2Reward;
    engine::Ref<engine::Button> btn_noTks;
    // Greys btn_x2Reward while no video is available.
    engine::Ref<RewardedButton> rewardedButton;
    // The level's words, shown while the words switch is on: all in txtResult, or, past
    // wordsPerColumn words, the first half there and the rest in txtResultSecond beside it.
    engine::Ref<engine::Text> txtResult;
    engine::Ref<engine::Text> txtResultSecond;
    int wordsPerColumn = 0;
    // "+3 bonus words", shown when the level has any (scene, optional).
    engine::Ref<engine::Text> bonusWordsText;
    // The fill the bar moves to.
    float CurrentFillAmount = 0.0f;

    void OnShowing(const Values* inData) override;
    // Until the bar has filled and paid what it completes.
    bool PayingOut() const override { return barFilling_; }

    // The next-level button; its binding also closes the dialog.
    void OnEventNextLevel();
    // The daily challenge's plain reward.
    void OnEarnReward();
    // The daily challenge's reward doubled by a rewarded advert; nothing happens without one.
    void OnEarnx2Reward();
    void VisibleButtonDaily(bool visible);
    // Anchors the daily challenge at today, with a new level to draw at the next one, resets the
    // level's words and layouts and stores the player record.
    void SaveDataDaily();

    engine::Routine AnimationProgressSlider();
    // Shows an interstitial at once when one is available, then waits a frame.
    engine::Routine StartAds();

private:
    // The x2 reward's wait for the advert's result.
    engine::Routine EarnX2Reward();
    // The fill of progress levels out of the bonus's total.
    static float Fill(int progress, int total);
    // The progress of this win; false when the level had been won before.
    bool AdvanceProgress();
    // Pays the completion bonus the record has reached: the progress it uses up and the gold in one write.
    void PayCompletionBonus();
    void ShowLevelWords();
    void ShowBonusWords();
    void PlayWinEffect();
    void HideWinEffect();
    // kDailyCloseDelay later: shows the menu and closes the dialog.
    void ScheduleCloseToMenu();
    // Pays gold (none for 0) from the point and anchors the challenge (SaveDataDaily), in one write.
    void ClaimDailyReward(int gold, const engine::Ref<engine::RectTransform>& from);

    // AnimationProgressSlider has not ended yet.
    bool barFilling_ = false;
};
