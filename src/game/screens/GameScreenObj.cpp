/*
 * Prepares the board screen's surroundings as it is shown and hidden, and fits it to the display.
 * Awake fits the screen once and then follows screen changes until OnDestroy. Show and Hide mirror
 * each other in the menu objects and in the home and chapters buttons, and each hands over to
 * ScreenObj last; Hide also clears the trails and the board.
 */
#include "game/screens/GameScreenObj.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainerManager.h"
#include "game/hints/EffectManager.h"
#include "game/screens/SettingPopup.h"
#include "game/services/MonitoringActions.h"
#include "game/services/UserDataStorage.h"

namespace {

// The session when the scene has one; no warning when it has not.
GameManager* Session() { return GameManager::Exists() ? GameManager::Instance() : engine::FindObjectOfType<GameManager>(); }

}  // namespace

void GameScreenObj::Awake() {
    if (!DataModel::UserDataStorage::IsChaptersAvailable()) EnableSettingsButton(_chaptersButton.Get(), false);
    const engine::Vector2 canvas = engine::Canvas::CurrentSize();
    // A 1080 by 1920 canvas has 0.5625 and loses the spacer; 1080 by 2400 has 0.45 and keeps it.
    if (canvas.x / canvas.y > kTopLimitMaxAspect && _topLimit) _topLimit->SetActive(false);
    FitToScreen();
    // The event tells only of later changes, hence the direct call above. OnDestroy must remove
    // this subscription, or the event would call a destroyed screen.
    engine::Screen::Changed().Add(this, &GameScreenObj::FitToScreen);
}

void GameScreenObj::OnDestroy() { engine::Screen::Changed().Remove(this, &GameScreenObj::FitToScreen); }

void GameScreenObj::FitToScreen() {
    // Both branches set the layout and the scale, so a change from one case to the other leaves
    // nothing of the earlier fit.
    if (engine::Screen::safeArea.height >= static_cast<float>(engine::Screen::height)) {
        transform->Stretch();
        transform->localScale = {1.0f, 1.0f};
        return;
    }
    transform->SetAnchor({0.5f, 0.5f}, engine::Canvas::kReferenceSize);
    transform->anchoredPosition = {};
    // Shrinks but never enlarges: for a reference width of 1000, a canvas 900 wide gives 0.9 and
    // one 1200 wide stays at 1.
    const float scale = std::min(1.0f, engine::Canvas::CurrentSize().x / engine::Canvas::kReferenceSize.x);
    transform->localScale = {scale, scale};
}

void GameScreenObj::Show(bool back, bool immediate) {
    if (SettingPopup* settings = SettingPopup::Instance()) settings->Reload();
    if (GameManager* session = Session()) session->VisibleShowObjOnMenu(true);
    EnableSettingsButton(_homeButton.Get(), true);
    EnableSettingsButton(_chaptersButton.Get(), false);
    ScreenObj::Show(back, immediate);
}

void GameScreenObj::Hide(bool back, bool immediate) {
    GameManager* session = Session();
    if (session != nullptr) session->VisibleShowObjOnMenu(false);
    if (EffectManager* effects = EffectManager::Instance()) effects->HideAllTrail();
    if (LexicombContainerManager* board = LexicombContainerManager::Instance()) {
        if (LexicombContainer* layer = board->GetCurrentLexicombLayer()) layer->Reset();
        board->Reset();
    }
    if (session != nullptr) session->ShowHeaderInfor({""});
    EnableSettingsButton(_homeButton.Get(), false);
    EnableSettingsButton(_chaptersButton.Get(), true);
    ScreenObj::Hide(back, immediate);
}

void GameScreenObj::ShowScreenAnalytics() {
    const GameManager* session = Session();
    if (session != nullptr && session->dataInGame) MonitoringActions::ScreenGame(session->dataInGame->lastLevel);
}

void GameScreenObj::EnableSettingsButton(engine::GameObject* button, bool show) {
    // Created once and then kept, because the column measures itself at creation and a later
    // measurement would see buttons already switched.
    if (!column_) column_.emplace(_settingsButtonContainer.Get());
    column_->EnableButton(button, show);
}
