/*
 * Binds a level record to its button and answers taps on it. SetUp derives the look and the lock
 * from the player's lastLevel, then keeps the record; OnEventClicked ignores taps until that has
 * happened.
 */
#include "game/screens/LevelItem.h"

#include <string>
#include <utility>

#include "game/core/GameManager.h"
#include "game/framework/GameToast.h"
#include "game/services/MonitoringActions.h"

void LevelItem::SetUp(std::shared_ptr<LevelData> level, int levelPositionID) {
    const GameManager* session = GameManager::Instance();
    ID = levelPositionID;
    // The configured id is 1-based while allLevel is 0-based: id 12 reads entry 11. An id of 0
    // gives -1, which the range check turns into "not complete".
    const int played = session->GetLevelIdFromConfigByIndex(level->ID) - 1;
    isComplete = played >= 0 && played < static_cast<int>(session->allLevel.size()) &&
                 session->allLevel[static_cast<size_t>(played)]->IsLevelCompleted();

    if (engine::GameObject* overlay = locked.Get()) overlay->SetActive(false);
    if (levelText) levelText->text = std::to_string(level->ID);
    isLocked = false;
    const int lastLevel = session->dataInGame->lastLevel;
    std::shared_ptr<engine::Sprite> icon;
    // With lastLevel 5, record 5 is current, position 3 is completed, and position 5 holding
    // record 6 is locked.
    if (level->ID == lastLevel) {
        icon = spriteLevelCurrent;
    } else if (levelPositionID < lastLevel) {
        icon = spriteLevelCompleted;
    } else {
        icon = spriteLevelLocked;
        isLocked = true;
        if (engine::GameObject* overlay = locked.Get()) overlay->SetActive(true);
    }
    if (levelIcon) levelIcon->sprite = std::move(icon);
    levelData = std::move(level);
}

void LevelItem::OnEventClicked() {
    if (!levelData) return;
    if (isLocked) {
        // A level opens once the one before it is won.
        GameToast::Say("Win level " + std::to_string(levelData->ID - 1) + " to unlock");
        return;
    }
    MonitoringActions::EventChooseLevel(levelData->ID);
    GameManager::Instance()->PlayGameSelectedLevel(levelData->ID);
}
