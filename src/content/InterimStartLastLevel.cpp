/*
 * Leaves the choice of level to the session; without one, Start does nothing.
 */
#include "content/InterimStartLastLevel.h"

#include "game/core/GameManager.h"

void InterimStartLastLevel::Start() {
    if (GameManager* session = GameManager::Instance()) session->PlayGameLastLevel();
}
