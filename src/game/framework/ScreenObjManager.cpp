/*
 * Switches between loaded screens and records where to go back to. Awake prepares and hides the
 * screens, then shows the home one; later changes pass through the three-argument Show, which
 * hides the current screen, updates the back stack and then shows the target. Back and Home call
 * it with back set, so nothing is pushed, and trim the stack themselves afterwards.
 */
#include "game/framework/ScreenObjManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "game/framework/PopupManager.h"

std::string ScreenObjManager::CurrentScreenId() const {
    const ScreenObj* current = currentScreen_.Get();
    return current != nullptr ? current->Id() : std::string();
}

void ScreenObjManager::Awake() {
    SingletonComponent<ScreenObjManager>::Awake();
    backStack_.clear();
    for (const engine::Ref<ScreenObj>& screen : screens) {
        if (!screen) continue;
        screen->CG();
        screen->Initialize();
        screen->gameObject->SetActive(true);
        screen->Hide(false, true);
        screen->Initialized = true;
    }
    // No screen is current yet, so this pushes nothing and does not raise OnSwitchingScreens.
    Show(homeScreenId, false, true);
}

void ScreenObjManager::Update() {
    if (engine::Input::GetBackKeyDown()) HandleBackKey();
}

void ScreenObjManager::HandleBackKey() {
    PopupManager* popups = PopupManager::instance.Get();
    if (popups != nullptr && popups->CloseActivePopup()) return;
    if (MainScreen()) {
        engine::Log::Info("Quit Game");
        engine::Engine::Instance()->Quit(0);
    } else if (!backStack_.empty()) {
        Back(backStack_.back());
    }
}

void ScreenObjManager::Show(const std::string& screenId) {
    if (screenId == CurrentScreenId()) return;
    Show(screenId, false, false);
}

void ScreenObjManager::Show(const std::string& screenId, bool back, bool immediate) {
    ScreenObj* target = GetScreenById(screenId);
    if (target == nullptr) {
        engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
        return;
    }
    if (ScreenObj* current = currentScreen_.Get()) {
        current->Hide(back, immediate);
        // An id is held once and keeps its first place: leaving main while the stack is main, shop
        // changes nothing.
        if (!back && std::find(backStack_.begin(), backStack_.end(), current->Id()) == backStack_.end()) {
            backStack_.push_back(current->Id());
        }
        // currentScreen_ still names the old screen here and changes only after the target's Show.
        if (OnSwitchingScreens) OnSwitchingScreens(current->Id(), screenId);
    }
    target->Show(back, immediate);
    currentScreen_ = target;
    if (OnShowingScreen) OnShowingScreen(screenId);
}

void ScreenObjManager::Back(const std::string& screenId) {
    if (backStack_.empty()) {
        engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    if (screenId.empty()) return;
    Show(screenId, true, false);
    // Popped only after Show, since HandleBackKey passes a reference to this very entry; popping
    // first would leave screenId dangling.
    backStack_.pop_back();
}

void ScreenObjManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    Show(homeScreenId, true, false);
    backStack_.clear();
}

ScreenObj* ScreenObjManager::GetScreenById(const std::string& screenId) const {
    for (const engine::Ref<ScreenObj>& screen : screens) {
        if (screen && screen->Id() == screenId) return screen.Get();
    }
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    return nullptr;
}
