/*
 * Shows the stored bonus-word count and animates a "+1" to the jar. FlyWordIn starts Fly, which
 * moves the "+1" over several frames, plays the landing animation and calls Refresh last, so the
 * new count appears as it lands.
 */
#include "game/hints/BonusJar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"

void BonusJar::Start() {
    if (plusOne) plusOne->gameObject->SetActive(false);
    Refresh();
}

void BonusJar::Refresh() {
    const GameManager* session = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!countText || session == nullptr || !session->dataInGame) return;
    countText->text = std::to_string(session->dataInGame->bonusJar) + "/" + std::to_string(DataInGame::kBonusJarWords);
}

engine::Vector3 BonusJar::JarPosition() const { return jar ? jar->GetPosition() : transform->GetPosition(); }

void BonusJar::FlyWordIn(engine::Vector3 from) {
    // One "+1" object serves every flight, so a new flight cuts off the last; no word is lost from
    // the count, as Refresh reads the stored total.
    StopAllRoutines();
    StartRoutine(Fly(this, from));
}

engine::Routine BonusJar::Fly(engine::Ref<BonusJar> self, engine::Vector3 from) {
    if (self->plusOne) {
        self->plusOne->gameObject->SetActive(true);
        for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime / kFlyTime) {
            // Eased in: it leaves the pill slowly and speeds up towards the jar.
            const float eased = t * t;
            // Read anew each frame so that the flight follows a jar that moves.
            const engine::Vector3 to = self->JarPosition();
            self->plusOne->SetPosition(from + (to - from) * eased);
            co_await engine::NextFrame();
            // Either object may be destroyed during the wait, so both are tested before further
            // use.
            if (!self || !self->plusOne) co_return;
        }
        self->plusOne->gameObject->SetActive(false);
    }
    if (self->landAnimation) self->landAnimation->Play();
    self->Refresh();
}

void BonusJar::OnTap() {
    if (PopupManager* popups = PopupManager::instance.Get()) popups->Show(kListPopupId);
}
