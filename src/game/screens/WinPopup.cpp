/*
 * Presents a won level and settles what the win earns. OnShowing draws the old progress, advances
 * and stores it, then starts a coroutine that moves the bar to the new value and pays the
 * completion bonus if it is due. From there the player either goes on to the next level or claims
 * the daily reward, plain or doubled by an advert; both claims go through ClaimDailyReward and a
 * delayed return to the menu. The record is shared by reference, so the order of reads and writes
 * matters throughout.
 */
#include "game/screens/WinPopup.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/framework/Timer.h"
#include "game/hints/UIParticleSystem.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/SoundManager.h"
#include "game/services/AdsShower.h"
#include "game/services/MonitoringActions.h"
#include "game/services/UserDataStorage.h"

namespace {

constexpr const char* kWinSound = "complete_level";

// One more level won, never beyond the furthest level there can be.
void AddOne(int& count) { count = DataInGame::Saturated(count, 1, 0, DataInGame::kMaxLevel); }

}  // namespace

void WinPopup::OnShowing(const Values* /*inData*/) {
    GameManager* session = GameManager::Instance();
    const DataInGame& record = *session->GetDataInGame();
    const int total = session->COMPLETED_STAGES_EARN_GOLD;

    if (dailyRewardText) dailyRewardText->text = "Claim: " + std::to_string(session->GOLD_REWARD_DAILY_CHALLENGE);
    ShowLevelWords();
    ShowBonusWords();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SoundPlayOneShot(kWinSound);
    VisibleButtonDaily(true);
    if (rewardPoint) rewardPoint->gameObject->SetActive(true);
    // The bar starts from the progress before this win, so this must precede AdvanceProgress. With
    // a total of 5 and progress going from 2 to 3, it starts at 0.4 and CurrentFillAmount becomes
    // 0.6.
    if (progressSlider) progressSlider->fillAmount = Fill(record.ProgressEarnReward, total);

    const bool daily = session->DailyChallengeMode();
    bool firstWin = false;
    {
        // The win's progress and its completion mark are stored together: a kill between two
        // writes would keep the one without the other.
        engine::Prefs::Batch batch;
        // A daily challenge is played outside the level sequence: its win moves no progress.
        firstWin = !daily && AdvanceProgress();
        // Comes after AdvanceProgress, which reads the completion state to tell a first win from a
        // replay.
        session->currentLevelData->Save();
    }
    // record is a reference, so this already shows the advanced count.
    if (progressText) progressText->text = std::to_string(record.ProgressEarnReward) + "/" + std::to_string(total);
    CurrentFillAmount = Fill(record.ProgressEarnReward, total);
    barFilling_ = true;
    StartRoutine(AnimationProgressSlider());

    // Replays and daily challenges earn no progress, so the bar is hidden for them although the
    // coroutine still runs.
    if (progressSliderObj) progressSliderObj->SetActive(firstWin);
    if (dailyWinObj) dailyWinObj->SetActive(daily);
    if (normalWinObj) normalWinObj->SetActive(!daily);
    if (_sliderCompletedPack) _sliderCompletedPack->SetActive(DataModel::UserDataStorage::IsSliderCompletedPack());
    PlayWinEffect();
    MonitoringActions::EventWinRound();
}

// Returns true only for the first win of a level, the one case that counts towards the completion
// bonus. A replay can still move lastLevel, but leaves ProgressEarnReward alone.
bool WinPopup::AdvanceProgress() {
    GameManager* session = GameManager::Instance();
    DataInGame& record = *session->GetDataInGame();
    const LevelData& level = *session->currentLevelData;
    if (level.IsLevelCompleted()) {
        // A replay moves the progress only when it was the furthest play position; past the
        // catalogue the replays go on counting, and Play goes on from them.
        if (session->PlayPosition() == record.lastLevel) AddOne(record.lastLevel);
        return false;
    }
    AddOne(record.lastLevel);
    // A bonus left due by an interrupted run is paid before this win counts towards the next one.
    if (record.ProgressEarnReward >= session->COMPLETED_STAGES_EARN_GOLD) PayCompletionBonus();
    AddOne(record.ProgressEarnReward);
    session->SaveData();
    return true;
}

// Subtracts one full bonus instead of resetting to zero: with a total of 5, progress 6 leaves 1.
// Callers check that the bonus is due; here the result is only kept from going below 0.
void WinPopup::PayCompletionBonus() {
    GameManager* session = GameManager::Instance();
    DataInGame& record = *session->GetDataInGame();
    // The progress it uses up goes into the record, and the gold's credit stores both in one
    // write. A win counted beyond the bonus stays counted.
    record.ProgressEarnReward =
        DataInGame::Saturated(record.ProgressEarnReward, -session->COMPLETED_STAGES_EARN_GOLD, 0, DataInGame::kMaxLevel);
    const engine::Vector3 from = rewardPoint ? rewardPoint->GetPosition() : engine::Vector3{};
    if (rewardPoint) rewardPoint->gameObject->SetActive(false);
    session->EarnRewardGold(session->GOLD_REWARD_COMPLETED_WORD, from);
}

float WinPopup::Fill(int progress, int total) {
    // A total of zero or less counts as a full bar, which also avoids dividing by zero.
    return total > 0 ? static_cast<float>(progress) / static_cast<float>(total) : 1.0f;
}

void WinPopup::ShowLevelWords() {
    if (!txtResult) return;
    const bool show = DataModel::UserDataStorage::IsWordsOnWinPageEnabled();
    txtResult->gameObject->SetActive(show);
    const std::vector<std::shared_ptr<WordData>>& level = GameManager::Instance()->currentLevelData->wordsInLevel;
    // The second column is used only above the limit; a list of exactly wordsPerColumn words stays
    // in one.
    const bool twoColumns = show && txtResultSecond && wordsPerColumn > 0 && level.size() > static_cast<size_t>(wordsPerColumn);
    if (txtResultSecond) txtResultSecond->gameObject->SetActive(twoColumns);
    if (!show) return;
    // Rounds up, so an odd word goes to the first column: 9 words split into 5 and 4.
    const size_t firstColumn = twoColumns ? (level.size() + 1) / 2 : level.size();
    std::string words[2];
    for (size_t i = 0; i < level.size(); ++i) words[i < firstColumn ? 0 : 1] += level[i]->word + "<br>";
    txtResult->text = words[0];
    if (twoColumns) txtResultSecond->text = words[1];
}

void WinPopup::ShowBonusWords() {
    if (!bonusWordsText) return;
    const size_t found = GameManager::Instance()->currentLevelData->bonusWords.size();
    bonusWordsText->gameObject->SetActive(found > 0);
    bonusWordsText->text = "+" + std::to_string(found) + (found == 1 ? " bonus word" : " bonus words");
}

void WinPopup::PlayWinEffect() {
    if (effWin) UIParticleSystem::PlayAll(*effWin);
}

void WinPopup::HideWinEffect() {
    if (effWin) effWin->SetActive(false);
}

// Moves the bar by a fixed step per frame in either direction until kSliderTime has passed, then
// settles the bonus. Paying only at the end lets the bar fill first; if the run is cut short, the
// next first win pays the bonus through AdvanceProgress.
engine::Routine WinPopup::AnimationProgressSlider() {
    co_await engine::WaitForSeconds(kSliderDelay);
    float elapsed = 0.0f;
    do {
        elapsed += engine::Time::deltaTime;
        if (engine::Image* fill = progressSlider.Get()) {
            const float gap = CurrentFillAmount - fill->fillAmount;
            // A gap no larger than one step jumps to the target, so the bar cannot swing around
            // it. With a step of 0.01, a gap of 0.2 takes about twenty frames.
            fill->fillAmount = std::fabs(gap) > kSliderStep ? fill->fillAmount + std::copysign(kSliderStep, gap) : CurrentFillAmount;
        }
        co_await engine::EndOfFrame();
    } while (elapsed <= kSliderTime);

    GameManager* session = GameManager::Instance();
    DataInGame& record = *session->GetDataInGame();
    if (record.ProgressEarnReward >= session->COMPLETED_STAGES_EARN_GOLD) PayCompletionBonus();
    // Puts the bar on its target in case the time ran out before the steps got there.
    if (progressSlider) progressSlider->fillAmount = CurrentFillAmount;
    barFilling_ = false;
}

void WinPopup::OnEventNextLevel() {
    GameManager* session = GameManager::Instance();
    const int lastLevel = session->GetDataInGame()->lastLevel;
    // lastLevel already includes this win. With a threshold of 3, the advert is first tried when
    // lastLevel is 4.
    if (DataModel::UserDataStorage::ShowAdsAfterLevel() < lastLevel) StartRoutine(StartAds());
    MonitoringActions::EventContinueAfterWin();
    HideWinEffect();
    session->PlayGameLastLevel();
}

engine::Routine WinPopup::StartAds() {
    AdsShower* ads = AdsShower::Instance();
    if (ads != nullptr && ads->IsInterstitialAvailable(InterstitialAdsId)) ads->ShowAd(AdType::Interstitial, InterstitialAdsId, nullptr);
    co_await engine::NextFrame();
}

void WinPopup::OnEarnReward() {
    // Blocked before anything is paid, so that a second tap cannot claim again during the delay
    // before the close.
    VisibleButtonDaily(false);
    HideWinEffect();
    ClaimDailyReward(GameManager::Instance()->GOLD_REWARD_DAILY_CHALLENGE, noTksPoint);
    ScheduleCloseToMenu();
}

void WinPopup::OnEarnx2Reward() { StartRoutine(EarnX2Reward()); }

engine::Routine WinPopup::EarnX2Reward() {
    HideWinEffect();
    // Leaving before the buttons are blocked keeps the plain claim usable when no video is ready.
    if (!AdsShower::RewardedReady(RewardedAdsId)) co_return;

    const auto result = std::make_shared<std::optional<bool>>();
    VisibleButtonDaily(false);
    co_await AdsShower::WatchRewardedVideo(RewardedAdsId, result);

    // A reward of 50 pays 100 after a true result. A false one passes 0, which credits no gold but
    // still marks the day as claimed.
    ClaimDailyReward(**result ? 2 * GameManager::Instance()->GOLD_REWARD_DAILY_CHALLENGE : 0, x2RewardPoint);
    ScheduleCloseToMenu();
}

void WinPopup::ClaimDailyReward(int gold, const engine::Ref<engine::RectTransform>& from) {
    // The gold and the day it marks as claimed land together.
    engine::Prefs::Batch batch;
    if (gold > 0) GameManager::Instance()->EarnRewardGold(gold, from ? from->GetPosition() : engine::Vector3{});
    SaveDataDaily();
}

void WinPopup::ScheduleCloseToMenu() {
    Timer::Schedule(this, kDailyCloseDelay, [this] {
        if (ScreenObjManager* screens = ScreenObjManager::Instance()) screens->Show(MenuScreenObj::kId);
        Hide(false);
    });
}

// Sets whether the two claim buttons respond; it does not hide them.
void WinPopup::VisibleButtonDaily(bool visible) {
    if (rewardedButton) rewardedButton->SetUsable(visible);
    if (btn_noTks) btn_noTks->interactable = visible;
}

// Called within ClaimDailyReward's batch. The date and the new-level flag are set before SaveData
// so that the one save carries both.
void WinPopup::SaveDataDaily() {
    GameManager* session = GameManager::Instance();
    DataInGame& record = *session->GetDataInGame();
    // One reading of the clock, so that the date cannot straddle midnight.
    const engine::DateTime today = engine::Clock::Now();
    record.dayChallenge = today.day;
    record.monthChallenge = today.month;
    record.yearChallenge = today.year;
    // The next day's challenge is another level.
    record.newLevelDailyChallenge = true;
    session->currentLevelData->ClearData();
    session->SaveData();
}
