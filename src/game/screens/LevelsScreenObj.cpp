/*
 * Shows the pack list, building it on the first show and refreshing it on later ones, and swaps
 * the settings button for a back button while the screen is up.
 */
#include "game/screens/LevelsScreenObj.h"

#include "game/core/GameManager.h"
#include "game/framework/Timer.h"
#include "game/services/MonitoringActions.h"

namespace {

constexpr const char* kHeader = "chapters";

}  // namespace

void LevelsScreenObj::Show(bool back, bool immediate) {
    GameManager* session = GameManager::Instance();
    if (!expandableListHandler) {
        expandableListHandler = std::make_unique<ExpandableListHandler<PackData>>(
            session->packsData, packItemTemplate, packListContainer.Get(), packScrollRect.Get(), expandAnimDuration);
        expandableListHandler->Setup();
        // The reset follows the build alone, 0.02 s later; later shows skip it and only refresh
        // the list.
        Timer::Schedule(this, kResetDelay, [this] { expandableListHandler->Reset(); });
    } else {
        expandableListHandler->Refresh();
    }
    session->ShowHeaderInfor({kHeader});
    if (engine::GameObject* settings = _settingsButton.Get()) settings->SetActive(false);
    if (engine::GameObject* backButton = _backButton.Get()) backButton->SetActive(true);
    ScreenObj::Show(back, immediate);
}

void LevelsScreenObj::Hide(bool back, bool immediate) {
    if (engine::GameObject* settings = _settingsButton.Get()) settings->SetActive(true);
    // Undoes the swap made in Show, so the settings button is back for the next screen.
    if (engine::GameObject* backButton = _backButton.Get()) backButton->SetActive(false);
    ScreenObj::Hide(back, immediate);
}

void LevelsScreenObj::ShowScreenAnalytics() { MonitoringActions::ScreenLevels(); }
