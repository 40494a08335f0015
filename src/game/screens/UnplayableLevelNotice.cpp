/*
 * Switches the notice object on or off, and on its button raises the session's any-button event
 * before going home. Missing singletons are skipped.
 */
#include "game/screens/UnplayableLevelNotice.h"

#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"

void UnplayableLevelNotice::Display(bool shown) {
    if (!Exists()) return;
    if (engine::GameObject* object = Instance()->notice.Get()) object->SetActive(shown);
}

void UnplayableLevelNotice::OnEventBack() {
    if (GameManager* session = GameManager::Instance()) session->AnyButtonClicked();
    if (ScreenObjManager* screens = ScreenObjManager::Instance()) screens->Home();
}
